/*
 * Runs a walk-in queue: each frame it may spawn a customer, serve the first one and refresh the
 * order bubble. Food leaves the stock through Sell, and a customer whose order is filled stays in
 * front until a table can take them. Only then does the queue move up. The flag isFirstServed
 * carries that waiting state from one frame to the next and belongs to the front customer alone.
 */
#include "floor/Scripts/Unlockables/CounterTable.h"

#include "engine/Scene/Scenes.h"
#include "engine/Scene/Templates.h"
#include "floor/Scripts/Core/RestaurantManager.h"
#include "floor/Scripts/Core/Waypoints.h"
#include "floor/Scripts/Interactables/ObjectStack.h"
#include "floor/Scripts/Interactables/WorkingSpot.h"
#include "floor/Scripts/UI/OrderInfo.h"
#include "floor/Scripts/Unlockables/Seating.h"
#include "game/Component/Stack/FoodStackItem.h"
#include "game/Controllers/CustomerController.h"
#include "game/Interactables/MoneyPile.h"
#include "game/Utils/Chance.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(CounterTable)

void CounterTable::OnFirstFrame() {
    // Tables still to be bought are inactive, and the list is made only once, so they must be in
    // it from the start.
    seatings = Scenes::FindAll<Seating>(Search::IncludeInactive);
}

void CounterTable::OnFrame() {
    HandleCustomerSpawn();
    HandleFoodServing();
    ShowOrder();
}

bool CounterTable::HasOrder() const {
    return !customers.empty() && FirstCustomer().HasOrder();
}

void CounterTable::HandleCustomerSpawn() {
    constexpr int MaxCustomers = 10;
    if (!IsArrivalDue(customers.size() < MaxCustomers)) return;
    CustomerController& customer = Instantiate(*customerPrefab, spawnPoint->Position(), spawnPoint->Rotation());
    customer.SetExitPoint(despawnPoint->Position());
    // The size is read before the customer is added: with three waiting, the new one gets index 3,
    // the fourth point.
    AssignQueuePoint(customer, static_cast<int>(customers.size()));
    customers.emplace_back(customer);
}

void CounterTable::HandleFoodServing() {
    // The timer is tested last, so it runs only while the first customer waits for food or a seat.
    if (!(HasOrder() || isFirstServed) || !IsServingDue()) return;
    if (Engine::Object* food = Sell()) {
        FirstCustomer().FillOrder(food->RequireComponent<FoodStackItem>());
        // An order for two takes two sales. The second sets the flag, and a table is looked for in
        // the same pass; if none is free, the search is repeated each time serving is due.
        isFirstServed = !HasOrder();
    }
    Seating* table = isFirstServed ? CheckAvailableSeating() : nullptr;
    if (!table) return;
    // The customer must be seated before leaving the queue, because FirstCustomer reads its front.
    // The flag is then cleared for the next in line.
    table->Occupy(FirstCustomer());
    customers.pop_front();
    isFirstServed = false;
    UpdateQueuePositions();
}

void CounterTable::ShowOrder() const {
    OrderInfo& orderInfo = RestaurantManager::Instance()->FoodOrderInfo();
    if (HasOrder() || isFirstServed) {
        orderInfo.ShowInfo(FirstCustomer().Object(), FirstCustomer().OrderCount());
    } else {
        orderInfo.HideInfo();
    }
}

Seating* CounterTable::CheckAvailableSeating() const {
    // Guests eat only at a full table, so one that is partly filled goes first. Otherwise groups
    // could sit waiting at several tables.
    for (const auto& table : seatings) {
        if (table->Object().IsActiveInScene() && table->IsSemiFull()) return table.Get();
    }
    const auto isFree = [](const Seating& table) { return table.Object().IsActiveInScene() && table.IsEmpty(); };
    return PickAmong(seatings, isFree).Get();
}

void CounterTable::AssignQueuePoint(CustomerController& customer, int index) const {
    customer.UpdateQueue(queuePoints->GetPoint(index), index == 0);
}

void CounterTable::UpdateQueuePositions() const {
    for (int index = 0; const auto& customer : customers) AssignQueuePoint(*customer, index++);
}

}  // namespace Pebblewick::Tinderfall
