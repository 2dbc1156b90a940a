#pragma once

#include <vector>

#include "engine/Render/Material.h"
#include "engine/Scene/Component.h"

/// Walks straight ahead to its end point, and comes round again as someone else.
class PasserbyController : public Engine::Component {
public:
    /// Takes a new look.
    void Spawn(bool setSpawnPosition);

private:
    void OnFirstFrame() override { Spawn(false); }
    void OnFrame() override;

    std::vector<Engine::Ref<Engine::Object>> skinList;  // shown one at a time
    std::vector<Engine::Material> materialList;
    Engine::Ref<Engine::Object> spawnPoint;
    Engine::Ref<Engine::Object> despawnPoint;
    float speed = 3;
    ENGINE_FIELDS(PasserbyController, Component, skinList, materialList, spawnPoint, despawnPoint, speed)
};
