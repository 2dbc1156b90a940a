/*
 * Turns queuing customers into money. Each frame tops up the queue and then works on the order of
 * the customer at its head. The player and the employee drive the same machine, and each portion
 * it gives out is paid for at once. When an order is filled, a routine keeps that customer at the
 * head until a seat is free, then seats them and moves the others up. customerList holds the queue
 * from front to back, and its indexes are those of the queue points.
 */
#include "game/Buildings/FoodCart.h"

#include "engine/Core/Text.h"
#include "engine/Core/Time.h"
#include "engine/Core/Waits.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "game/Buildings/FoodMachine.h"
#include "game/Buildings/TableSeat.h"
#include "game/Component/EquipmentHandler.h"
#include "game/Component/IngredientHandler.h"
#include "game/Component/Stack/FoodStackItem.h"
#include "game/Component/Waypoints.h"
#include "game/Controllers/CustomerController.h"
#include "game/Controllers/EmployeeController.h"
#include "game/Controllers/PlayerController.h"
#include "game/Interactables/MoneyPile.h"
#include "game/Interactables/WorkingSpot.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/PoolManager.h"
#include "game/Managers/UIManager.h"
#include "game/UI/HUD/HUDMax.h"
#include "game/Unlockable/Unlockable.h"

using namespace Engine;

ENGINE_COMPONENT(FoodCart)

namespace {

constexpr AnimatorParameter animHashWorking = "Cooking";
constexpr AnimatorParameter animHashShaking = "Shaking";

}  // namespace

void FoodCart::OnCreate() {
    OnLevelUp();  // under a parent that was hidden, the purchases came first
    unlockable->OnLevelUp.Subscribe(this, &FoodCart::OnLevelUp);
    workingSpot->PlayerEntered.Subscribe(this, &FoodCart::OnPlayerEnter);
    workingSpot->PlayerExited.Subscribe(this, &FoodCart::OnPlayerExit);
}

void FoodCart::OnFirstFrame() {
    ChangeFood(*SelectFood);
}

void FoodCart::OnFrame() {
    SpawnCustomers();
    Sell();
}

void FoodCart::OnLevelUp() {
    employee->Object().SetActive(unlockable->Level() >= Unlockable::StaffedLevel);
}

void FoodCart::ChangeFood(FoodStackItem& food) {
    SelectFood = food;
    foodMachine->SetFood(food);
    if (foodImage) foodImage->SetSprite(food.FoodImage);
}

void FoodCart::UpdatePrice(int tip, int price) {
    constexpr int PortionsInFullPile = 20;
    bonusPrice = price;
    for (const auto& seat : seatList) seat->BonusTip = tip;
    if (priceText) priceText->SetText(Text::Of(EffectivePrice()));
    // The pile's limit follows the price: a food at 5 with a bonus of 3 sells for 8, so the limit
    // is 160. The tip is left to the seats and is not part of this.
    moneyPile->SetMaxMoney(EffectivePrice() * PortionsInFullPile);
}

int FoodCart::EffectivePrice() const {
    return SelectFood->Price() + bonusPrice;
}

TableSeat* FoodCart::GetSeat() const {
    for (const auto& seat : seatList) {
        // The first match in list order wins, and seats whose object is inactive are passed over.
        if (seat->IsEmpty() && seat->Object().IsActiveInScene()) return seat.Get();
    }
    return nullptr;
}

void FoodCart::SpawnCustomers() {
    constexpr int ShortQueue = 2;
    const auto queued = static_cast<int>(customerList.size());
    spawnTimer -= Time::Delta();
    // The timer runs on while the queue is full, so once it is below zero a freed place is filled
    // on the next frame.
    if (spawnTimer >= 0 || queued >= queuePoints->GetPointCount()) return;
    spawnTimer = customerSpawnInterval;

    // With none or one waiting, the newcomer starts at the quick point; from two on, at the other.
    const Vec3 start = (queued < ShortQueue ? quickSpawnPoint : spawnPoint)->Position();
    CustomerController& customer = PoolManager::Instance()->Spawn(*customerPrefab, start);
    customer.Spawn(start);
    customer.EatingTime = customerEatTime;
    customer.SetExitPoint(despawnPoint->Position());
    customerList.emplace_back(customer);
    // The size before the append is the newcomer's index: behind three others it gets point 3.
    SendToQueuePoint(queued);
}

void FoodCart::SendToQueuePoint(int index) const {
    customerList.at(index)->UpdateQueue(queuePoints->GetPoint(index), index == 0);
}

void FoodCart::Sell() {
    // A full pile stops all cooking and selling. Returning before Hide also keeps the sign that
    // CollectPayment put up.
    if (moneyPile->IsFullMoney()) return;
    if (moneyEmoji) moneyEmoji->Hide();
    if (!workingSpot->HasWorker() && unlockable->Level() < Unlockable::StaffedLevel) return;
    // A served customer waiting for a seat is still at the head but has no order, so this also
    // keeps a second SeatFirstCustomer from starting for them.
    if (customerList.empty() || !FirstCustomer()->HasOrder()) return;
    CookOrder();
    if (FoodStackItem* portion = foodMachine->GetCurrentlyCookingFood()) Serve(*portion);
}

void FoodCart::CookOrder() {
    const GameManager& game = *GameManager::Instance();
    if (workingSpot->HasWorker() && !workingSpot->Player()->CheckMoveInput()) {
        // The pose and the look at the customer need a machine that is making or able to make,
        // while Work is called either way.
        if (foodMachine->IsMaking() || foodMachine->CanMaking()) {
            ShowPlayerCooking(true);
            workingSpot->Player()->LookAtTarget(FirstCustomer()->Object());
        }
        foodMachine->Work(game.GetStatLevel(StatType::CookingSpeed), false);
    }
    if (employee->IsAtWork()) {
        foodMachine->Work(game.GetStatLevel(StatType::EmployeeCookingSpeed), true);
        employeeAnimator->SetBool(animHashWorking, foodMachine->IsMaking());
    }
}

void FoodCart::Serve(FoodStackItem& portion) {
    FirstCustomer()->FillOrder(portion);
    // Charged by the portion's own price, not that of SelectFood, and once per portion rather than
    // per order.
    CollectPayment(portion.Price() + bonusPrice);
    if (!FirstCustomer()->HasOrder()) {
        StartRoutine(SeatFirstCustomer());
        // The player keeps the cooking pose between orders as long as the machine can make more.
        if (workingSpot->HasWorker() && !foodMachine->CanMaking()) ShowPlayerCooking(false);
        employeeAnimator->SetBool(animHashWorking, false);
    }
    if (!workingSpot->HasWorker()) return;
    workingSpot->Player()->OnImpulse();
    audioSource->Play();
}

void FoodCart::CollectPayment(int price) {
    moneyPile->AddMoney(price);
    if (!moneyPile->IsFullMoney()) return;
    // Fetched when the pile first fills up, which is why Sell tests it before hiding it.
    if (!moneyEmoji) moneyEmoji = UIManager::Instance()->Get<HUDMax>();
    moneyEmoji->SetTarget(moneyPile->Object()).Show();
}

Routine FoodCart::SeatFirstCustomer() {
    const Ref<CustomerController> served = customerList.front();
    if (!GetSeat()) served->ShowNoSheetEmoji();
    // The head cannot change during this wait: newcomers join at the back, and only this routine
    // removes anyone.
    co_await Until([this] { return GetSeat() != nullptr; });

    served->HideNoSheetEmoji();
    customerList.erase(customerList.begin());
    served->CompleteOrder(GetSeat());
    // Runs after the erase, so everyone gets their new index: the customer from place 1 is now at
    // 0 and is told to be first.
    for (int place = 0; place < std::ssize(customerList); ++place) SendToQueuePoint(place);
}

void FoodCart::OnPlayerEnter() {
    const PlayerController& player = *workingSpot->Player();
    player.Animator().SetBool(animHashShaking, isCafe);
    if (!isCafe) return;
    // Only a cafe changes what the player holds, and OnPlayerExit restores it under the same
    // condition.
    if (showDoughOnFryingPan) {
        player.EquipmentHandler().HideAllEquipment();
    } else {
        player.EquipmentHandler().ShowMixingTin();
    }
}

void FoodCart::OnPlayerExit() {
    ShowPlayerCooking(false);
    if (isCafe) workingSpot->Player()->EquipmentHandler().ShowDefaultEquipment();
}

// Needs a player at the spot, so callers test HasWorker first or run from the enter and exit
// events. Each item is set on every call, so false clears the pan whatever the food.
void FoodCart::ShowPlayerCooking(bool cooking) const {
    const PlayerController& player = *workingSpot->Player();
    player.Animator().SetBool(animHashWorking, cooking);
    const IngredientHandler& pan = player.IngredientHandler();
    pan.Fish->SetActive(cooking && showFishOnFryingPan);
    pan.Meat->SetActive(cooking && showMeatOnFryingPan);
    pan.Potato->SetActive(cooking && showPotatoOnFryingPan);
    pan.Pasta->SetActive(cooking && showPastaOnFryingPan);
    pan.Dough->SetActive(cooking && showDoughOnFryingPan);
}
