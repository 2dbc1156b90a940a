#pragma once

#include "engine/Scene/Component.h"

/// The ellipse in which strayers wander.
class StrayZone : public Engine::Component {
public:
    /// Points gather towards the middle.
    Engine::Vec3 GetRandomPointInZone() const;

private:
    float radiusX = 10;
    float radiusZ = 5;
    ENGINE_FIELDS(StrayZone, Component, radiusX, radiusZ)
};
