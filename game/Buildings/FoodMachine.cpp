/*
 * Turns stock into one portion of the selected dish at a time, paced by the frames in which
 * someone calls Work. A portion passes from idle to making to ready: Work starts and cooks it, and
 * GetCurrentlyCookingFood hands it over and frees the machine. Until that hand-over Work does
 * nothing, so a caller has to collect a portion before the next can begin.
 */
#include "game/Buildings/FoodMachine.h"

#include "engine/Core/Time.h"
#include "game/Common/Config.h"
#include "game/Common/WorkPace.h"
#include "game/Component/Stack/FoodStackItem.h"
#include "game/Managers/IngredientManager.h"
#include "game/Managers/PoolManager.h"
#include "game/Managers/UIManager.h"
#include "game/UI/HUD/HUDCircleProgressBar.h"
#include "game/UI/HUD/HUDIngredient.h"
#include "game/UI/HUD/HUDRecipeInfo.h"

using namespace Engine;

ENGINE_COMPONENT(FoodMachine)

namespace {

constexpr WorkPace Cooking{
    .playerStat = StatType::CookingSpeed,
    .playerMultiplier = Config::CookingSpeedMultiplier,
    .employeeMultiplier = Config::EmployeeCookingSpeedMultiplier,
    .employeeSlowdown = 3,
};

void WarnOfShortage(IngredientType kind) {
    auto& counters = UIManager::Instance()->UIIngredientList;
    if (counters.Contains(kind)) counters[kind]->WarningIngredient();
}

}  // namespace

void FoodMachine::OnEnable() {
    if (!progressBar) progressBar = UIManager::Instance()->Get<HUDCircleProgressBar>();
    if (!recipeInfo) recipeInfo = UIManager::Instance()->Get<HUDRecipeInfo>();
    progressBar->SetTarget(Object());
    progressBar->SetValue(0);
    recipeInfo->SetTarget(*recipeInfoTransform).Show();
}

void FoodMachine::OnDisable() {
    if (recipeInfo) recipeInfo->Hide();
}

void FoodMachine::OnFirstFrame() {
    ShowCooking(false);
}

void FoodMachine::SetFood(FoodStackItem& food) {
    selectedFood = food;
    // A cart that has not been bought has no bubble yet; it sets its food again when it opens.
    if (recipeInfo) recipeInfo->SetRecipe(food.Recipe);
}

// Stops at the first short ingredient, so one call flashes one counter at most.
bool FoodMachine::CanMakeFood(bool byEmployee) const {
    if (isMaking || selectedFood->Recipe.empty()) return false;
    for (const RecipeIngredient& line : selectedFood->Recipe) {
        if (IngredientManager::Instance()->GetIngredientCount(line.Type) >= line.Count) continue;
        if (!byEmployee) WarnOfShortage(line.Type);
        return false;
    }
    return true;
}

void FoodMachine::Work(int statLevel, bool byEmployee) {
    if (isReady) return;
    if (isMaking) {
        Cook(Cooking.Step(statLevel, byEmployee));
    } else if (CanMakeFood(byEmployee)) {
        StartPortion();
    }
}

// The ingredients are taken here, at the start, and the portion is spawned from the dish selected
// now.
void FoodMachine::StartPortion() {
    isMaking = true;
    progressBar->SetValue(1);
    for (const RecipeIngredient& line : selectedFood->Recipe) {
        IngredientManager::Instance()->AdjustIngredientAmount(line.Type, -line.Count);
    }
    ShowCooking(true);
    makingFood = PoolManager::Instance()->Spawn(*selectedFood, foodMakingPoint->Position());
}

// The bar shows the share of time left: 1.5 of 3 seconds gives 0.5. The portion is done once the
// timer drops below zero, and the overshoot is lost in the reset.
void FoodMachine::Cook(float seconds) {
    productionTimer -= seconds;
    progressBar->SetValue(productionTimer / productionInterval);
    if (productionTimer >= 0) return;
    isMaking = false;
    isReady = true;
    productionTimer = productionInterval;
}

FoodStackItem* FoodMachine::GetCurrentlyCookingFood() {
    // Clearing the flag as it is read makes a second call return null until the next portion is
    // done.
    if (!std::exchange(isReady, false)) return nullptr;
    ShowCooking(false);
    return makingFood.Get();
}

void FoodMachine::ShowCooking(bool shown) const {
    for (const auto& object : visibleDuringCookingObject) object->SetActive(shown);
}
