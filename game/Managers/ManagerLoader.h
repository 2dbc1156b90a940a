#pragma once

#include "engine/Scene/Component.h"

/// Makes the bundle of the game's service objects, unless it lives on from an earlier map.
class ManagerLoader : public Engine::Component {
private:
    void OnCreate() override;

    Engine::Ref<Engine::Object> managerPrefab;
    ENGINE_FIELDS(ManagerLoader, Component, managerPrefab)
};
