/*
 * Runs a queue of cars: each frame it may spawn one and hand a package to the first. When that
 * car's order reaches zero, a routine waits briefly, sends it off and moves the others up. Only
 * that routine takes cars out of the queue.
 */
#include "floor/Scripts/Unlockables/DriveThruCounter.h"

#include "engine/Core/Random.h"
#include "engine/Core/Waits.h"
#include "engine/Scene/Templates.h"
#include "floor/Scripts/Controllers/CarController.h"
#include "floor/Scripts/Core/Waypoints.h"
#include "floor/Scripts/Interactables/ObjectStack.h"
#include "floor/Scripts/Interactables/WorkingSpot.h"
#include "game/Interactables/MoneyPile.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(DriveThruCounter)

void DriveThruCounter::OnFrame() {
    HandleCarSpawn();
    HandlePackageServing();
}

bool DriveThruCounter::HasOrder() const {
    return !cars.empty() && FirstCar().OrderCount() > 0;
}

void DriveThruCounter::HandleCarSpawn() {
    constexpr int MaxCars = 10;
    if (!IsArrivalDue(cars.size() < MaxCars)) return;
    CarController& car = Instantiate(*Random().Pick(carPrefabs), spawnPoint->Position(), spawnPoint->Rotation());
    // The car's place is the number already waiting, read before it is added itself.
    car.Init(*queuePoints, despawnPoint->Position(), static_cast<int>(cars.size()));
    cars.emplace_back(car);
}

void DriveThruCounter::HandlePackageServing() {
    if (cars.empty() || !FirstCar().HasOrder() || !IsServingDue()) return;
    if (Engine::Object* package = Sell()) FirstCar().FillOrder(*package);
    // Frames go on during the routine's pause. Without the flag a second routine could start and
    // send away the next car as well.
    if (FirstCar().OrderCount() == 0 && !isFinishingService) StartRoutine(FinishServing());
}

Routine DriveThruCounter::FinishServing() {
    isFinishingService = true;
    co_await Seconds(0.5);
    FirstCar().Leave();
    cars.pop_front();
    // The departed car must be out of the queue first, so that only those still waiting move up.
    for (const auto& car : cars) car->UpdateQueue();
    // The next car waits a whole serve interval from here.
    serveTimer = 0;
    isFinishingService = false;
}

}  // namespace Pebblewick::Tinderfall
