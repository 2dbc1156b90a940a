/*
 * Keeps the live stock of each ingredient and tells listeners about changes. The first frame fills
 * the models from the scene's record; after that, each change goes to the model first and from
 * there back into the record.
 */
#include "game/Managers/IngredientManager.h"

#include <algorithm>

#include "game/Interactables/Storage.h"
#include "game/Managers/GameManager.h"

using namespace Engine;

ENGINE_COMPONENT(IngredientManager)

void IngredientModel::AdjustAmount(int change) {
    amount = std::min(SaturateToInt(std::int64_t{amount} + change), MaxAmount);
    OnChange.Raise(amount);
}

void IngredientManager::OnFirstFrame() {
    // A change of 0 still raises the event, so listeners that subscribed earlier get a value even
    // for a kind that the record lacks.
    for (auto& [kind, model] : models) model.AdjustAmount(0);
    for (const auto& [kind, amount] : GameManager::Instance()->IngredientList()) models[kind].AdjustAmount(amount);
}

void IngredientManager::Subscribe(IngredientType kind, Owner owner, std::function<void(int)> listener) {
    models[kind].OnChange.Subscribe(owner, std::move(listener));
}

void IngredientManager::AdjustIngredientAmount(IngredientType kind, int amount) {
    IngredientModel& model = models[kind];
    model.AdjustAmount(amount);
    // Copies the capped result, not the change: 990 plus 20 is recorded as 999.
    GameManager::Instance()->IngredientList()[kind] = model.Amount();
}

bool IngredientManager::NoIngredient() const {
    return std::ranges::none_of(models, [](const auto& entry) { return entry.second.Amount() > 0; });
}

Engine::Object* IngredientManager::StorageTransform() const {
    return storage ? &storage->Object() : nullptr;
}
