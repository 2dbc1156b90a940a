#pragma once

#include <vector>

#include "engine/Scene/Component.h"

class FoodStackItem;
class HUDCircleProgressBar;
class HUDRecipeInfo;

/// Cooks one portion at a time out of the stock. A portion keeps its progress while nobody works on it.
class FoodMachine : public Engine::Component {
public:
    /// Counts from the next portion on.
    void SetFood(FoodStackItem& food);
    /// One frame of work: starts a portion or goes on with it.
    void Work(int statLevel, bool byEmployee);
    /// Whether a portion could start now. For the player, a short ingredient makes its counter flash.
    bool CanMakeFood(bool byEmployee) const;
    bool CanMaking() const { return CanMakeFood(false); }
    bool IsMaking() const { return isMaking; }
    /// Hands the finished portion over; null while there is none.
    FoodStackItem* GetCurrentlyCookingFood();

private:
    static constexpr float productionInterval = 3;  // seconds for a player without upgrades

    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

    void StartPortion();
    void Cook(float seconds);
    void ShowCooking(bool shown) const;

    Engine::Ref<Engine::Object> recipeInfoTransform;
    Engine::Ref<Engine::Object> foodMakingPoint;
    std::vector<Engine::Ref<Engine::Object>> visibleDuringCookingObject;
    ENGINE_FIELDS(FoodMachine, Component, recipeInfoTransform, foodMakingPoint, visibleDuringCookingObject)

    Engine::Ref<HUDCircleProgressBar> progressBar;
    Engine::Ref<HUDRecipeInfo> recipeInfo;
    Engine::Ref<FoodStackItem> selectedFood;
    Engine::Ref<FoodStackItem> makingFood;
    float productionTimer = productionInterval;
    bool isMaking = false;
    bool isReady = false;
};
