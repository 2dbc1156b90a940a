#pragma once

#include <array>

#include "engine/Core/Bounds.h"

namespace Engine {

/// The space that a projection sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// May be true for a box just outside a corner, but is never false for one that shows.
    bool Touches(const Bounds& box) const;
    /// Whether the box, or the space that it passes through when moved by `sweep`, may show.
    bool TouchesSwept(const Bounds& box, Vec3 sweep) const;

private:
    std::array<Vec4, 6> planes;
};

}  // namespace Engine
