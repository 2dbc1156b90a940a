/*
 * Runs a floor from load to exit. The saved record is read into `data`, brought into range and
 * used to spawn the hired employees; the first frame then lists the places, replays the bought
 * chain and sets up the pay pad. Later money changes go through AdjustMoney, which also redraws
 * the display. `data` is written back on pause, on quit, after purchases and before another floor
 * loads.
 */
#include "floor/Scripts/Core/RestaurantManager.h"

#include <algorithm>

#include "engine/Animation/Tween.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Platform/Input.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Scene/Scenes.h"
#include "engine/Scene/Templates.h"
#include "engine/UI/Label.h"
#include "floor/Scripts/Controllers/EmployeeControllerEx.h"
#include "floor/Scripts/Core/AudioManager.h"
#include "floor/Scripts/Interactables/ObjectPile.h"
#include "floor/Scripts/Interactables/ObjectStack.h"
#include "floor/Scripts/Interactables/TrashBin.h"
#include "floor/Scripts/Interactables/UnlockableBuyer.h"
#include "floor/Scripts/UI/DebugMoneyButton.h"
#include "floor/Scripts/UI/OrderInfo.h"
#include "floor/Scripts/UI/ScreenFader.h"
#include "floor/Scripts/Unlockables/Unlockable.h"
#include "framework/BuildTools/BuildSetting.h"
#include "game/Common/SaveSystem.h"
#include "game/Managers/GameManager.h"
#include "game/Utils/Chance.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(RestaurantManager)

void RestaurantManager::OnCreate() {
    // Set before anything else, since other components reach the floor through Instance().
    instance = this;
    restaurantID = Scenes::ActiveName();
    // Needs restaurantID, which is the key of the record.
    LoadRecord();
    // A change of 0 only puts the loaded balance on the display.
    AdjustMoney(0);
    for (int i = 0; i < data.EmployeeAmount; ++i) SpawnEmployee();
}

void RestaurantManager::OnFirstFrame() {
    // MainMenuManager reads this index to reopen the same floor.
    SaveSystem::SaveData(Scenes::ActiveIndex(), LastSceneKey);
    screenFader->FadeOut();
    ListPlaces();
    // Comes before the pad is set up, so that the bought steps are in place when the next one is
    // offered.
    ReplayChain();
    UpdateUnlockableBuyer();
    UpdatePlayerSpeed();
    AudioManager::Instance()->PlayBGM(backgroundMusic);
}

void RestaurantManager::OnFrame() {
    constexpr int DebugMoney = 10'000;
    if (!Input::ButtonWentDown(DebugMoneyButton::InputName) || !Quillbarn::BuildTools::BuildSetting::IS_DEV()) return;
    AdjustMoney(DebugMoney);
    Save();
}

void RestaurantManager::OnDisable() {
    Tweens::KillAll();
}

void RestaurantManager::LoadRecord() {
    data = SaveSystem::LoadData<RestaurantData>(restaurantID)
               .value_or(RestaurantData{.RestaurantID = restaurantID, .Money = startingMoney});
    // A stored number can be anything.
    data.Money = std::clamp<std::int64_t>(data.Money, 0, INT64_MAX / 2);
    // ReplayChain uses this count as an index limit. With a chain of 8 steps, a stored 12 becomes
    // 8.
    data.UnlockCount = std::clamp(data.UnlockCount, 0, StepCount());
    for (const Upgrade upgrade : EnumValues<Upgrade>()) {
        data.*LevelField(upgrade) = std::clamp(GetUpgradeLevel(upgrade), 0, MaxUpgradeLevel);
    }
}

void RestaurantManager::Save() const {
    SaveSystem::SaveData(data, restaurantID);
}

void RestaurantManager::ListPlaces() {
    // Inactive piles count too, as a later step may switch them on. The lists are appended to, so
    // a second call would enter each place twice.
    for (const auto& pile : Scenes::FindAll<ObjectPile>(Search::IncludeInactive)) {
        if (pile->StackType() == StackType::Food) FoodPiles.push_back(pile);
        if (pile->StackType() == StackType::Trash) TrashPiles.push_back(pile);
        if (pile->StackType() == StackType::Package) PackagePile = pile;
    }
    for (const auto& stack : Scenes::FindAll<ObjectStack>(Search::IncludeInactive)) {
        if (stack->StackType() == StackType::Food) FoodStacks.push_back(stack);
        if (stack->StackType() == StackType::Package) PackageStack = stack;
    }
    // The class name is qualified because the member TrashBin hides it here.
    TrashBin = Scenes::FindFirst<Tinderfall::TrashBin>(Search::IncludeInactive);
}

void RestaurantManager::AdjustMoney(int change) {
    data.Money += change;
    moneyDisplay->SetText(GetFormattedMoney(data.Money));
}

std::string RestaurantManager::GetFormattedMoney(std::int64_t money) {
    return GameManager::GetFormattedMoney(money);
}

float RestaurantManager::GetStackOffset(StackType stackType) const {
    switch (stackType) {
        case StackType::Food: return foodOffset;
        case StackType::Trash: return trashOffset;
        case StackType::Package: return packageOffset;
        // None adds no height.
        default: return 0;
    }
}

void RestaurantManager::SpawnEmployee() {
    // The scatter keeps employees who are spawned together from all starting on one spot.
    const Vec3 position = RandomPointAround(employeePoint->Position(), employeeSpawnRadius);
    Instantiate(*employeePrefab, position, employeePoint->Rotation());
}

void RestaurantManager::LoadRestaurant(int index) {
    if (index == Scenes::ActiveIndex()) return;
    screenFader->FadeIn([manager = Ref<RestaurantManager>(this), index] {
        // Saving here rather than before the fade keeps what is earned while the screen darkens.
        manager->Save();
        Scenes::Load(index);
    });
}

}  // namespace Pebblewick::Tinderfall
