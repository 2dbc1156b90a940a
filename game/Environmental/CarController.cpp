/*
 * Moves the car ahead each frame; once it nears the end point, Spawn picks its look again and sets
 * it back at the start.
 */
#include "game/Environmental/CarController.h"

#include "game/Environmental/Traffic.h"
#include "game/Utils/Looks.h"

using namespace Engine;

ENGINE_COMPONENT(CarController)

void CarController::OnEnable() {
    ShowOneOf(carList);
}

void CarController::OnFrame() {
    if (PassThrough(Object(), carSpeed, *carDespawnPoint)) Spawn();
}

void CarController::Spawn() {
    ShowOneOf(carList);
    Object().SetPosition(carSpawnPoint->Position());
}
