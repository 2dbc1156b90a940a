#pragma once

#include <span>

#include "engine/Core/Math.h"

namespace Engine {

/// An agent as the others see it.
struct Pedestrian {
    Vec3 position{0.f};
    Vec3 velocity{0.f};
    float radius = 0.f;
};

/// How hard `self`, walking along the unit vector `heading` with `distanceLeft` to go, should veer
/// to pass the others: from -1 (to the left) to 1 (to the right). `crowd` may include `self`.
///
/// Agents only ever veer. They never wait for one another and never push, so a queue keeps its
/// shape and a doorway cannot jam; where there is no room to pass they brush through each other.
float Veer(const Pedestrian& self, Vec3 heading, float distanceLeft, std::span<const Pedestrian> crowd);

/// The direction to the right of `heading`.
inline Vec3 RightOf(Vec3 heading) {
    return {heading.z, 0.f, -heading.x};
}

}  // namespace Engine
