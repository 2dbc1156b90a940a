/*
 * Runs a table from the first guest to the trash left behind. Occupy gives out seats in order and
 * starts a Seat routine for each guest, and the last seat also starts BeginEating. That waits for
 * all guests, lets EatFood turn the meal into tips and trash, then sends the guests away. The
 * customers list and the trash pile together decide whether the table can be offered again.
 */
#include "floor/Scripts/Unlockables/Seating.h"

#include <algorithm>

#include "engine/Animation/Tween.h"
#include "engine/Core/Random.h"
#include "engine/Core/Waits.h"
#include "floor/Scripts/Core/PoolManagerEx.h"
#include "floor/Scripts/Core/RestaurantManager.h"
#include "floor/Scripts/Interactables/ObjectPile.h"
#include "game/Component/Stack/FoodStackItem.h"
#include "game/Controllers/CustomerController.h"
#include "game/Interactables/MoneyPile.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(Seating)

void Seating::UpdateStats() {
    const auto upgrades = static_cast<float>(UnlockLevel() - 1);
    // Four seats at level 1 with the default values give 20 seconds for the whole meal; at level 3
    // they give 12.
    eatTime = (baseEatTime - upgrades) * static_cast<float>(seats.size());
    tipChance = baseTipChance + 0.1f * upgrades;
    tipLevel = RestaurantManager::Instance()->GetUpgradeLevel(Upgrade::Profit);
}

bool Seating::IsEmpty() const {
    return trashPile->Count() == 0 && customers.empty();
}

bool Seating::IsSemiFull() const {
    return trashPile->Count() == 0 && !customers.empty() && customers.size() < seats.size();
}

Object& Seating::Occupy(CustomerController& customer) {
    // The number already seated is the index of the next free seat, so it must be read before the
    // guest is added.
    Engine::Object& seat = *seats.at(customers.size());
    customers.emplace_back(customer);
    StartRoutine(Seat(customer, seat));
    if (customers.size() == seats.size()) StartRoutine(BeginEating());
    return seat;
}

// The routine outlives the call that starts it, so it holds its own Refs rather than plain
// references.
Routine Seating::Seat(Ref<CustomerController> customer, Ref<Engine::Object> seat) {
    co_await customer->SitDown(seat);
    while (FoodStackItem* food = customer->PutDownFood()) AddFoodOnTable(food->Object());
    customer->SetReadyToEat(true);
}

void Seating::AddFoodOnTable(Engine::Object& food) {
    const float foodStackOffset = RestaurantManager::Instance()->GetStackOffset(StackType::Food);
    // A tween still running on the food would go on moving it after it is placed.
    Tweens::Kill(food);
    // The third item finds two on the table and lies two offsets above the top.
    food.SetPosition(tableTop->Position() + Axis::Up * (foodStackOffset * static_cast<float>(foods.size())));
    food.SetRotation(FromHeading(0));
    foods.emplace_back(food);
}

Routine Seating::BeginEating() {
    // The last guest has a seat but may still be walking; Seat marks each one ready after the food
    // is down.
    co_await Until(
        [this] { return std::ranges::all_of(customers, [](const auto& guest) { return guest->ReadyToEat(); }); });
    // The loop pauses between guests, so the list must not change meanwhile. It cannot grow
    // through the counter, which does not offer a full table.
    for (const auto& customer : customers) {
        co_await Seconds(Random().Range(0.1f, 0.3f));
        customer->StartMeal();
    }
    co_await EatFood();
    for (const auto& customer : customers) {
        co_await Seconds(0.5 * Random().Between(1, 3));
        customer->LeaveSeat();
    }
    // The list is cleared only after the trash is out, so the table does not pass for empty in
    // between.
    customers.clear();
}

Routine Seating::EatFood() {
    // The count is fixed before eating starts, so the items share eatTime evenly: 8 items in 20
    // seconds take 2.5 each. It also sets how much trash is left.
    const std::size_t portions = foods.size();
    while (!foods.empty()) {
        co_await Seconds(eatTime / static_cast<float>(portions));
        PoolManagerEx::Instance()->ReturnObject(*foods.back());
        foods.pop_back();
        LeaveTip();
    }
    for (std::size_t i = 0; i < portions; ++i) {
        trashPile->AddObject(*PoolManagerEx::Instance()->SpawnObject("Trash"));
        co_await Seconds(0.05);
    }
}

void Seating::LeaveTip() {
    // The roll is made once for each item eaten, and the profit level raises the upper bound of
    // the tip.
    if (Random().Value() < tipChance) tipMoneyPile->AddMoney(Random().Between(2, tipLevel + 4));
}

}  // namespace Pebblewick::Tinderfall
