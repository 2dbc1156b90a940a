/*
 * Takes a customer through a visit: UpdateQueue walks it to its place, the first in line rolls an
 * order, FillOrder loads the tray, and CompleteOrder sends it to a seat or out. EatAt runs the
 * whole meal by itself, while a table that sets the pace calls SitDown, PutDownFood, StartMeal and
 * LeaveSeat instead. Both ways end in WalkOut, which empties the tray and destroys the object.
 */
#include "game/Controllers/CustomerController.h"

#include "engine/Animation/Animator.h"
#include "engine/Animation/Tween.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Core/Waits.h"
#include "game/Buildings/TableSeat.h"
#include "game/Component/Stack/CustomerStack.h"
#include "game/Managers/PoolManager.h"
#include "game/Managers/UIManager.h"
#include "game/UI/HUD/HUDEmojiBubble.h"

using namespace Engine;

ENGINE_COMPONENT(CustomerController)

namespace {

constexpr AnimatorParameter IsMovingParameter = "IsMoving";
constexpr AnimatorParameter IsServingParameter = "IsServing";
constexpr AnimatorParameter MoveSpeedParameter = "MoveSpeed";

constexpr int FirstHappyIcon = 1;
constexpr int LastHappyIcon = 2;
constexpr int NoSeatIcon = 4;

/// None in a scene without a UI manager.
Ref<HUDEmojiBubble> ShowBubble(Object& customer, int icon) {
    const auto ui = UIManager::Instance();
    if (!ui) return nullptr;
    const Ref<HUDEmojiBubble> bubble = ui->Get<HUDEmojiBubble>();
    bubble->SetIcon(icon);
    bubble->SetTarget(customer).Show();
    return bubble;
}

}  // namespace

void CustomerController::OnCreate() {
    Walker::OnCreate();
    body->SetModel(Random().Pick(skinList));
    if (!materialList.empty()) body->SetMaterial(Random().Pick(materialList));
    animator = body->RequireComponent<Animator>();
}

void CustomerController::OnFrame() {
    animator->SetBool(isFoodServing ? IsServingParameter : IsMovingParameter, IsMoving());
    animator->SetFloat(MoveSpeedParameter, agent->Speed());
    // Idles play while it stands still before its first portion. The timer starts at 0, so the
    // first one comes at once and the next after 5 to 8 seconds.
    if (food || agent->Velocity() != Vec3(0)) return;
    idleTimer -= Time::Delta();
    if (idleTimer >= 0) return;
    idleTimer = Random().Range(5, 8);
    animator->SetTrigger("RandomIdle");
    animator->SetInteger("IdleIndex", Random().Between(0, 2));
}

void CustomerController::UpdateQueue(const Engine::Object& queuePoint, bool isFirst) {
    MoveToPosition(queuePoint.Position());
    // An older wait would turn it the wrong way or, for the first place, roll the order twice.
    queueing.Stop();
    queueing = StartRoutine(StandInLine(queuePoint.EulerAngles(), isFirst));
}

Routine CustomerController::StandInLine(Vec3 facing, bool isFirst) {
    co_await Until([this] { return HasArrived(); });
    Tweens::Rotate(Object(), facing, 0.3f);
    // HasOrder stays false until the first in line has arrived. Another UpdateQueue for the same
    // first customer rolls a new count.
    if (isFirst) orderCount = Random().Between(1, maxOrder);
}

void CustomerController::FillOrder(FoodStackItem& portion) {
    // The count is not tested here, so a portion should come only while HasOrder is true.
    --orderCount;
    stack->AddToStack(portion);
    food = portion;
}

void CustomerController::CompleteOrder(TableSeat* seat) {
    isFoodServing = true;
    StartRoutine(seat ? EatAt(seat) : WalkOut());
}

Routine CustomerController::EatAt(Ref<TableSeat> seat) {
    // Taken at once, or a quick cart would send the next customer to it during the pause.
    seat->SettingSeat();
    co_await Seconds(0.5);
    // `food` is read here and in StartMeal, so at least one portion must have been served.
    Tweens::Kill(food->Object());
    co_await SitDown(seat->Object());
    StartMeal();
    co_await Seconds(EatingTime);
    ClearTray();
    seat->ReaveSeat();
    LeaveSeat();
}

Routine CustomerController::SitDown(Ref<Engine::Object> seat) {
    // Set here too, for a table that calls this without CompleteOrder.
    isFoodServing = true;
    MoveToPosition(seat->Position());
    co_await Until([this] { return HasArrived(); });
    Object().SetRotation(seat->Rotation());
    animator->SetBool("Sit", true);
}

// The portion leaves the tray but does not go back to the pool; that is left to the caller.
FoodStackItem* CustomerController::PutDownFood() {
    return stack->RemoveFromStack();
}

void CustomerController::StartMeal() {
    animator->SetBool(food->Type() == FoodType::Eat ? "Eat" : "Drink", true);
}

void CustomerController::LeaveSeat() {
    isFoodServing = false;
    // StartMeal set either Eat or Drink; clearing both saves asking which.
    for (const char* pose : {"Sit", "Eat", "Drink"}) animator->SetBool(pose, false);
    ExitStore();
}

Routine CustomerController::WalkOut() {
    constexpr float BubbleTime = 3;
    constexpr float ExitDistance = 2;
    MoveToPosition(exitPoint);
    if (const auto bubble = ShowBubble(Object(), Random().Between(FirstHappyIcon, LastHappyIcon))) {
        bubble->SetHideTime(BubbleTime);
    }
    // One who cannot get nearer would otherwise stand there for good.
    co_await Until([this] { return distance(Object().Position(), exitPoint) < ExitDistance || HasArrived(); });
    // The portions are pooled, so they go back before the customer is destroyed.
    ClearTray();
    Object().Destroy();
}

void CustomerController::ClearTray() {
    while (FoodStackItem* portion = stack->RemoveFromStack()) PoolManager::Instance()->Despawn(*portion);
}

void CustomerController::ShowNoSheetEmoji() {
    // Repeated calls keep the one bubble until HideNoSheetEmoji lets go of it.
    if (!noSheetEmoji) noSheetEmoji = ShowBubble(Object(), NoSeatIcon);
}

void CustomerController::HideNoSheetEmoji() {
    if (const auto bubble = std::exchange(noSheetEmoji, nullptr)) bubble->Hide();
}
