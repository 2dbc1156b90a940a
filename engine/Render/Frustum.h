#pragma once

#include <array>

#include "engine/Core/Math.h"

namespace Engine {

/// A box with its sides along the axes.
struct Box {
    Vec3 center{0.f};
    Vec3 extents{0.f};  ///< Half its size.

    static Box Between(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    /// The box around this one after `matrix` has moved it.
    Box Transformed(const Mat4& matrix) const;
};

/// The space that a projection sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// May be true for a box just outside a corner, but is never false for one that shows.
    bool Touches(const Box& box) const;
    /// Whether the box, or the space that it passes through when moved by `sweep`, may show.
    bool TouchesSwept(const Box& box, Vec3 sweep) const;

private:
    std::array<Vec4, 6> planes;
};

}  // namespace Engine
