/*
 * Holds the timing, price and sale that both kinds of counter use. Derived classes decide who is
 * waiting and what stock is sold, while UpdateStats recomputes the figures from the current
 * levels.
 */
#include "floor/Scripts/Unlockables/SalesCounter.h"

#include <cmath>

#include "floor/Scripts/Core/RestaurantManager.h"
#include "floor/Scripts/Interactables/ObjectStack.h"
#include "game/Interactables/MoneyPile.h"
#include "game/Utils/Countdown.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

void SalesCounter::UpdateStats() {
    // Each level takes one second off: a baseInterval of 2 gives 5 seconds at level 1 and 3 at
    // level 3.
    spawnInterval = baseInterval * 3 - static_cast<float>(UnlockLevel());
    serveInterval = WorkInterval();
    Stock().MaxStack = StackCapacity();
    const auto profit = static_cast<float>(RestaurantManager::Instance()->GetUpgradeLevel(Upgrade::Profit));
    // A base price of 15 at profit level 2 and the default rate gives 23.4375, rounded to 23.
    sellPrice = RoundToInt(static_cast<float>(basePrice) * std::pow(priceIncrementRate, profit));
}

bool SalesCounter::HasWork() const {
    return HasOrder() && Stock().Count() > 0;
}

bool SalesCounter::IsArrivalDue(bool queueHasRoom) {
    if (queueHasRoom) return CountUp(spawnTimer, spawnInterval);
    // Time still builds up with no room, so an arrival can follow soon after a place opens.
    spawnTimer += Time::Delta();
    return false;
}

bool SalesCounter::IsServingDue() {
    return CountUp(serveTimer, serveInterval);
}

Object* SalesCounter::Sell() {
    // Both checks come before the payment, so money is added only when an item will leave the
    // stock.
    if (!HasWorker() || !HasWork()) return nullptr;
    CollectPayment();
    return &Stock().RemoveFromStack();
}

void SalesCounter::CollectPayment() {
    moneyPile->AddMoney(sellPrice);
}

}  // namespace Pebblewick::Tinderfall
