#pragma once

#include "engine/Core/Time.h"
#include "engine/Scene/Object.h"

/// Moves the traveller straight ahead for one frame, and tells whether it has come near `end`. The whole stretch is
/// tested, so that a long frame cannot carry it past and away for ever.
inline bool PassThrough(Engine::Object& traveller, float speed, const Engine::Object& end) {
    constexpr float Near = 2;
    const Engine::Vec3 start = traveller.Position();
    const Engine::Vec3 forward = traveller.Forward();
    const float stretch = speed * Engine::Time::Delta();
    traveller.SetPosition(start + forward * stretch);

    const float closest = glm::clamp(glm::dot(end.Position() - start, forward), 0.f, stretch);
    return glm::distance(start + forward * closest, end.Position()) < Near;
}
