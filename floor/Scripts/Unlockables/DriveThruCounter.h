/*
 * Declares a sales counter whose customers are cars, served from a stack of packages. The base
 * class supplies the timers and the sale, and calls back through HasOrder and Stock.
 */
#pragma once

#include <deque>
#include <vector>

#include "floor/Scripts/Unlockables/SalesCounter.h"

namespace Pebblewick::Tinderfall {

class CarController;

/// Sells packages to a queue of cars.
class DriveThruCounter : public SalesCounter {
public:
    DriveThruCounter() : SalesCounter(15) {}

private:
    bool HasOrder() const override;
    ObjectStack& Stock() const override { return *packageStack; }
    void OnFrame() override;

    void HandleCarSpawn();
    void HandlePackageServing();
    CarController& FirstCar() const { return *cars.front(); }
    Engine::Routine FinishServing();

    std::vector<Engine::Ref<CarController>> carPrefabs;
    Engine::Ref<ObjectStack> packageStack;
    ENGINE_FIELDS(DriveThruCounter, SalesCounter, carPrefabs, packageStack)

    std::deque<Engine::Ref<CarController>> cars;
    // True from the last package until the first car has left the queue.
    bool isFinishingService = false;
};

}  // namespace Pebblewick::Tinderfall
