#pragma once

#include "engine/Scene/Component.h"

/// Switches another object on or off when it is created.
class OnAwakeEnableOtherObject : public Engine::Component {
private:
    void OnCreate() override;

    bool isActive = true;
    Engine::Ref<Engine::Object> targetObject;
    ENGINE_FIELDS(OnAwakeEnableOtherObject, Component, isActive, targetObject)
};
