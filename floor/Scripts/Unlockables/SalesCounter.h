#pragma once

#include "floor/Scripts/Unlockables/Workstation.h"

class MoneyPile;

namespace Pebblewick::Tinderfall {

class ObjectStack;
class Waypoints;

/// What the counter and the drive-thru share: a queue that fills by itself, and sales from a stack.
class SalesCounter : public Workstation {
public:
    bool HasWork() const override;

protected:
    explicit SalesCounter(int basePrice) : basePrice(basePrice) {}

    /// Whether the first in the queue waits for an item.
    virtual bool HasOrder() const = 0;
    /// What it sells from.
    virtual ObjectStack& Stock() const = 0;

    /// Runs the spawn timer, which goes on while the queue is full.
    bool IsArrivalDue(bool queueHasRoom);
    /// Runs the serve timer.
    bool IsServingDue();
    /// Takes an item off the stock and collects its price. Null without a worker, an order or an item.
    Engine::Object* Sell();

    Engine::Ref<Engine::Object> spawnPoint;
    Engine::Ref<Engine::Object> despawnPoint;
    Engine::Ref<Waypoints> queuePoints;
    float serveTimer = 0;

private:
    void UpdateStats() override;
    void CollectPayment();

    int basePrice;
    float priceIncrementRate = 1.25f;  // for each level of profit
    Engine::Ref<MoneyPile> moneyPile;
    ENGINE_FIELDS(SalesCounter, Workstation, basePrice, priceIncrementRate, spawnPoint, despawnPoint, queuePoints,
                  moneyPile)

    float spawnInterval = 0;
    float serveInterval = 0;
    int sellPrice = 0;
    float spawnTimer = 0;
};

}  // namespace Pebblewick::Tinderfall
