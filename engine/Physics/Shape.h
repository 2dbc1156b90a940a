#pragma once

#include "engine/Core/Bounds.h"
#include "engine/Core/Math.h"

namespace Engine {

/// A convex solid in world space.
struct Shape {
    /// A capsule stands along its own y axis; one no taller than it is wide is a sphere.
    enum class Kind { Box, Capsule };

    Kind kind = Kind::Box;
    Vec3 center{0.f};
    Quat rotation{1.f, 0.f, 0.f, 0.f};
    Vec3 halfSize{0.f};  ///< Of a capsule: its radius, half its height, its radius.

    /// The smallest box along the world's axes that holds the shape.
    Engine::Bounds Bounds() const;

    bool operator==(const Shape&) const = default;
};

/// How far one shape lies from another.
struct Separation {
    float distance = 0.f;  ///< Negative while they overlap.
    Vec3 normal{0.f};      ///< The direction in which the first shape gets away from the second.
};

Separation Separate(const Shape& shape, const Shape& from);

}  // namespace Engine
