/*
 * Gives an employee its stats and its sleep. UpdateStats works out speed and capacity from the
 * upgrade levels, on the first frame and again at an upgrade. StartSleep stops the agent and tells
 * the task handler, then SleepUntilWoken waits for the player to come within WakeDistance and ends
 * in WakeUp, which undoes both.
 */
#include "game/Controllers/EmployeeController.h"

#include "engine/Core/Waits.h"
#include "engine/Render/Highlight.h"
#include "game/Common/Config.h"
#include "game/Component/Employee/TaskHandler.h"
#include "game/Component/Stack/AnimalStack.h"
#include "game/Component/Stack/GatheredStack.h"
#include "game/Controllers/PlayerController.h"
#include "game/Managers/EmployeeManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/UIManager.h"
#include "game/UI/HUD/HUDEmojiBubble.h"

using namespace Engine;

ENGINE_COMPONENT(EmployeeController)

void EmployeeController::OnCreate() {
    Walker::OnCreate();
    taskHandler = GetComponent<TaskHandler>();
    outlinable = RequireComponent<Highlight>();
    EmployeeManager::Instance()->AddEmployee(*this);
    GameManager::Instance()->OnUpgrade.Subscribe(this, &EmployeeController::UpdateStats);
}

void EmployeeController::OnFirstFrame() {
    // OnUpgrade reports changes, so the starting values are worked out here.
    UpdateStats();
}

void EmployeeController::OnFrame() {
    constexpr AnimatorParameter IsMovingParameter = "IsMoving";
    constexpr AnimatorParameter MoveSpeedParameter = "MoveSpeed";
    animator->SetBool(IsMovingParameter, IsMoving());
    animator->SetFloat(MoveSpeedParameter, agent->Speed());
}

void EmployeeController::UpdateStats() {
    const GameManager& game = *GameManager::Instance();
    const auto speedLevel = static_cast<float>(game.GetStatLevel(StatType::EmployeeSpeed));
    // Counted from the base, not from the present speed, so repeated calls do not add up, and
    // level 0 gives baseSpeed.
    agent->SetSpeed(baseSpeed + Config::EmployeeSpeedMultiplier * speedLevel);
    capacity = baseCapacity + Config::EmployeeCapacityMultiplier * game.GetStatLevel(StatType::EmployeeCapacity);
}

bool EmployeeController::IsFullStack() const {
    constexpr int MostAnimals = 3;
    // Either load fills it: with a capacity of 6, that is 6 items or 3 animals. Upgrades do not
    // raise the animal limit.
    return stack->Count() >= capacity || animalStack->Count() >= MostAnimals;
}

void EmployeeController::StartSleep() {
    // A second call during a sleep would start another wait and show another bubble.
    if (isSleeping) return;
    SetSleeping(true);
    if (taskHandler) taskHandler->Sleeping();
    StartRoutine(SleepUntilWoken());
}

Routine EmployeeController::SleepUntilWoken() {
    constexpr int SleepingIcon = 3;
    const Ref<HUDEmojiBubble> bubble = UIManager::Instance()->Get<HUDEmojiBubble>();
    bubble->SetIcon(SleepingIcon);
    bubble->SetTarget(Object()).Show();

    const Ref<PlayerController> player = GameManager::Instance()->Player();
    co_await Until([&] { return distance(player->Object().Position(), Object().Position()) < WakeDistance; });
    player->OnWakingUpEmployee(Object());
    // It stays asleep for about 0.7 seconds after the player arrives, as the flag changes in
    // WakeUp at the end.
    co_await Seconds(0.4);
    GameManager::VibrateHard();
    audioSource->Play();
    co_await Seconds(0.3);
    bubble->Hide();
    WakeUp();
}

void EmployeeController::WakeUp() {
    // A call while awake does nothing, so the timer and the tutorial refresh run once per sleep.
    if (!isSleeping) return;
    SetSleeping(false);
    if (taskHandler) taskHandler->WakeUp();
    EmployeeManager::Instance()->StartSleepEmployeeTimer();
    GameManager::Instance()->RefreshTutorial(false);
}

// Changes flag, pose, agent and outline together, so isSleeping should be set through here.
void EmployeeController::SetSleeping(bool value) {
    isSleeping = value;
    animator->SetBool("IsSleep", value);
    agent->SetStopped(value);
    outlinable->SetEnabled(value);
}
