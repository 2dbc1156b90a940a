/*
 * Runs one countdown that the player and the hired fisher share, and lands a fish whenever it runs
 * out. OnFrame lets each of them who is at work take a step off the timer, and OnLateFrame refills
 * it after a frame without work. A spent timer starts Catch, which closes the spot until the fish
 * is on the pile.
 */
#include "game/Buildings/FishingRod.h"

#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "engine/Core/Waits.h"
#include "game/Common/Config.h"
#include "game/Common/WorkPace.h"
#include "game/Component/AnimationPlayer.h"
#include "game/Component/EquipmentHandler.h"
#include "game/Component/Stack/GatheredStackItem.h"
#include "game/Controllers/EmployeeController.h"
#include "game/Controllers/PlayerController.h"
#include "game/Interactables/IngredientPile.h"
#include "game/Interactables/WorkingSpot.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/PoolManager.h"
#include "game/Managers/UIManager.h"
#include "game/UI/HUD/HUDCircleProgressBar.h"
#include "game/Unlockable/Unlockable.h"
#include "game/Utils/Chance.h"

using namespace Engine;

ENGINE_COMPONENT(FishingRod)

namespace {

constexpr WorkPace Fishing{
    .playerStat = StatType::FishingSpeed,
    .playerMultiplier = Config::FishingSpeedMultiplier,
    .employeeMultiplier = Config::EmployeeFishingSpeedMultiplier,
    .employeeSlowdown = 3,
};

}  // namespace

void FishingRod::OnCreate() {
    workingSpot->PlayerEntered.Subscribe(this, &FishingRod::OnPlayerEnter);
    workingSpot->PlayerExited.Subscribe(this, &FishingRod::OnPlayerExit);
    unlockable->OnLevelUp.Subscribe(this, &FishingRod::OnLevelUp);
    splash->SetActive(false);
    progressBar = UIManager::Instance()->Get<HUDCircleProgressBar>();
    progressBar->SetTarget(Object());
    progressBar->SetValue(0);
    OnLevelUp();  // under a parent that was hidden, the purchases came first
}

void FishingRod::OnFirstFrame() {
    // Left at 0, the timer would run out on the first step and give a fish at once.
    fishingTimer = fishingInterval;
}

void FishingRod::OnLevelUp() {
    employee->Object().SetActive(unlockable->Level() >= Unlockable::StaffedLevel);
}

void FishingRod::OnPlayerEnter() {
    workingSpot->Player()->Animator().SetBool("Fishing", true);
}

void FishingRod::OnPlayerExit() {
    PlayerController& player = *workingSpot->Player();
    player.Animator().SetBool("Fishing", false);
    // Drops a gather that Catch has set but that has not played yet.
    player.Animator().ResetTrigger("OnGather");
    player.EquipmentHandler().ShowDefaultEquipment();
}

void FishingRod::OnFrame() {
    // With a limit of 5, fishing goes on at five fish and stops at six. A frame that ends here
    // counts as idle, so OnLateFrame empties the bar.
    if (!canFishing || stack->Count() > PileLimit) return;
    if (workingSpot->HasWorker()) LetFish(*workingSpot->Player());
    if (employee->IsAtWork()) DoFishing(GameManager::Instance()->GetStatLevel(StatType::EmployeeFishingSpeed), true);
}

void FishingRod::LetFish(PlayerController& player) {
    // Moving takes no step, so without the fisher at work a single such frame loses all progress.
    if (player.CheckMoveInput()) return;
    player.LookAtTarget(*lookAtTarget);
    player.EquipmentHandler().ShowFishingRod();
    DoFishing(GameManager::Instance()->GetStatLevel(StatType::FishingSpeed), false);
}

void FishingRod::DoFishing(int statLevel, bool byEmployee) {
    didFishingThisFrame = true;
    fishingTimer -= Fishing.Step(statLevel, byEmployee);
    // The bar shows the share still to go: 1 second left of 4 gives 0.25. The test avoids dividing
    // by a zero interval.
    progressBar->SetValue(fishingInterval > 0 ? fishingTimer / fishingInterval : 0);
    if (fishingTimer >= 0) return;

    fishingTimer = fishingInterval;
    StartRoutine(Catch());
}

void FishingRod::OnLateFrame() {
    // Reads and clears the flag in one go, so DoFishing has to set it anew every frame.
    if (std::exchange(didFishingThisFrame, false)) return;
    fishingTimer = fishingInterval;
    progressBar->SetValue(0);
}

Routine FishingRod::Catch() {
    // Stays closed for the 0.7 seconds of the two waits below, so OnFrame starts no further work
    // during the throw.
    canFishing = false;
    employeeAnimationPlayer->OnGather();
    if (const auto player = workingSpot->Player()) {
        player->Animator().SetTrigger("OnGather");
        player->OnImpulse();
    }
    co_await Seconds(0.5);

    splash->SetActive(true);
    co_await Seconds(0.2);

    stack->AddMeat(
        PoolManager::Instance()->Spawn(DrawGold() ? *goldFishPrefab : *fishPrefab, fishingPoint->Position()));
    canFishing = true;
    // Asked again rather than kept from above, since the player may have left or arrived during
    // the waits.
    if (const auto player = workingSpot->Player()) {
        player->OnImpulse();
        player->OnImpulseSound(ImpulseSoundType::ADD);
    }
    co_await Seconds(1);

    splash->SetActive(false);
}
