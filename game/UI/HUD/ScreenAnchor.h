#pragma once

#include "engine/Scene/Object.h"

namespace Engine {
class Camera;
}

/// Pins an element of a screen canvas to a point of the world.
class ScreenAnchor {
public:
    /// Does nothing while the scene has no camera.
    void Place(Engine::Object& element, Engine::Vec3 worldPoint);

private:
    Engine::Ref<Engine::Camera> mainCamera;
};
