#pragma once

#include <vector>

#include "floor/Scripts/Unlockables/Unlockable.h"

class CustomerController;
class MoneyPile;

namespace Pebblewick::Tinderfall {

class ObjectPile;

/// A table. Its guests eat once every seat is taken and leave tips and trash; it is free again when that is cleared.
class Seating : public Unlockable {
public:
    /// Clean, and without guests or with room for more.
    bool IsEmpty() const;
    bool IsSemiFull() const;

    /// Sends the customer to the next seat, and gives that. Throws when all are taken.
    Engine::Object& Occupy(CustomerController& customer);
    void AddFoodOnTable(Engine::Object& food);

private:
    void UpdateStats() override;

    Engine::Routine Seat(Engine::Ref<CustomerController> customer, Engine::Ref<Engine::Object> seat);
    Engine::Routine BeginEating();
    Engine::Routine EatFood();
    void LeaveTip();

    float baseEatTime = 5;  // seconds for each seat
    float baseTipChance = 0.4f;
    std::vector<Engine::Ref<Engine::Object>> seats;
    Engine::Ref<Engine::Object> tableTop;
    Engine::Ref<ObjectPile> trashPile;
    Engine::Ref<MoneyPile> tipMoneyPile;
    ENGINE_FIELDS(Seating, Unlockable, baseEatTime, baseTipChance, seats, tableTop, trashPile, tipMoneyPile)

    std::vector<Engine::Ref<CustomerController>> customers;
    std::vector<Engine::Ref<Engine::Object>> foods;  // bottom first
    float eatTime = 0;
    float tipChance = 0;  // for each item eaten
    int tipLevel = 0;
};

}  // namespace Pebblewick::Tinderfall
