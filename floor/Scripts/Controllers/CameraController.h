#pragma once

#include "engine/Scene/Component.h"

namespace Pebblewick::Tinderfall {

/// Keeps its object where it stood, at the start, in relation to its target.
class CameraController : public Engine::Component {
private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    Engine::Ref<Engine::Object> target;  // the player unless set
    ENGINE_FIELDS(CameraController, Component, target)

    Engine::Vec3 offset{0};
};

}  // namespace Pebblewick::Tinderfall
