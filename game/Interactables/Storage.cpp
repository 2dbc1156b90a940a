/*
 * Offers itself as a task on creation, then takes items from the player on a timer and from
 * employees through ExecuteTask. Both ways end in StoreGathered, which moves one item per call.
 */
#include "game/Interactables/Storage.h"

#include "game/Component/Stack/GatheredStack.h"
#include "game/Controllers/EmployeeController.h"
#include "game/Controllers/PlayerController.h"
#include "game/Managers/EmployeeManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/IngredientManager.h"
#include "game/Managers/PoolManager.h"
#include "game/Utils/Countdown.h"

using namespace Engine;

ENGINE_COMPONENT(Storage)

void Storage::OnCreate() {
    EmployeeManager::Instance()->AddTask(*this);
}

void Storage::OnFrame() {
    // An empty stack leaves passedTime as it stands.
    if (!Player() || Player()->GatheredStack().Count() == 0) return;
    if (CountDown(passedTime, storageInterval)) StoreGathered(Player()->GatheredStack());
}

void Storage::OnPlayerEnter() {
    MarkedZone::OnPlayerEnter();
    Player()->ResetHp();
}

void Storage::ExecuteTask(EmployeeController& employee) {
    StoreGathered(employee.Stack());
}

void Storage::StoreGathered(GatheredStack& column) {
    constexpr float JumpHeight = 5;
    constexpr float JumpTime = 0.3f;
    GatheredStackItem* item = column.RemoveFromStack();
    // Employees arrive without a check of their stack, so null is an ordinary result here.
    if (!item) return;
    // The stock rises at once; the jump that follows is only for show.
    IngredientManager::Instance()->AdjustIngredientAmount(item->Type(), item->Count());
    PoolManager::Instance()->DespawnAfterJump(item->Object(), Position(), JumpHeight, JumpTime);
    // Vibration and sound are for the player's own items.
    if (!column.IsPlayerStack) return;
    GameManager::VibrateSoft();
    GameManager::Instance()->Player()->OnImpulseSound(ImpulseSoundType::SUBTRACT);
}
