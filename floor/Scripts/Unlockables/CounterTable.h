#pragma once

#include <deque>
#include <vector>

#include "floor/Scripts/Unlockables/SalesCounter.h"

class CustomerController;

namespace Pebblewick::Tinderfall {

class Seating;

/// Sells food to those who walk in, and sends them to a table. The queue stands still while no table is free.
class CounterTable : public SalesCounter {
public:
    CounterTable() : SalesCounter(5) {}

private:
    bool HasOrder() const override;
    ObjectStack& Stock() const override { return *foodStack; }
    void OnFirstFrame() override;
    void OnFrame() override;

    void HandleCustomerSpawn();
    void HandleFoodServing();
    void ShowOrder() const;
    CustomerController& FirstCustomer() const { return *customers.front(); }
    /// A table that others already wait at, else any clean and empty one, else null.
    Seating* CheckAvailableSeating() const;
    void AssignQueuePoint(CustomerController& customer, int index) const;
    void UpdateQueuePositions() const;

    Engine::Ref<CustomerController> customerPrefab;
    Engine::Ref<ObjectStack> foodStack;
    ENGINE_FIELDS(CounterTable, SalesCounter, customerPrefab, foodStack)

    std::deque<Engine::Ref<CustomerController>> customers;
    std::vector<Engine::Ref<Seating>> seatings;
    bool isFirstServed = false;  // and waits only for a seat
};

}  // namespace Pebblewick::Tinderfall
