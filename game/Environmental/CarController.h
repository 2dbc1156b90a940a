#pragma once

#include <vector>

#include "engine/Scene/Component.h"

/// Drives straight ahead to its end point, and comes round again as another car.
class CarController : public Engine::Component {
public:
    void Spawn();

private:
    void OnEnable() override;
    void OnFrame() override;

    float carSpeed = 10;
    Engine::Ref<Engine::Object> carSpawnPoint;
    Engine::Ref<Engine::Object> carDespawnPoint;
    std::vector<Engine::Ref<Engine::Object>> carList;  // shown one at a time
    ENGINE_FIELDS(CarController, Component, carSpeed, carSpawnPoint, carDespawnPoint, carList)
};
