#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "game/Common/IngredientType.h"
#include "game/Common/SingletonBase.h"

class Storage;

/// The stock of one ingredient.
class IngredientModel {
public:
    static constexpr int MaxAmount = 999;

    int Amount() const { return amount; }
    /// Held to MaxAmount. There is no floor: whoever takes checks first.
    void AdjustAmount(int change);

    /// Carries the amount, even when that stayed the same.
    Engine::Event<int> OnChange;

private:
    int amount = 0;
};

/// The map's stock of ingredients. Every change is mirrored in the scene's record.
class IngredientManager : public SingletonBase<IngredientManager> {
public:
    void Subscribe(IngredientType kind, Engine::Owner owner, std::function<void(int)> listener);
    void AdjustIngredientAmount(IngredientType kind, int amount);
    std::int64_t GetIngredientCount(IngredientType kind) { return models[kind].Amount(); }
    bool NoIngredient() const;
    /// Null on a map without a storage.
    Engine::Object* StorageTransform() const;

private:
    void OnFirstFrame() override;

    Engine::Ref<Storage> storage;
    ENGINE_FIELDS(IngredientManager, Component, storage)

    std::map<IngredientType, IngredientModel> models;
};
