#pragma once

#include "engine/Core/Math.h"

namespace Engine {

/// A box along the world's axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    /// Half the size.
    Vec3 Extents() const { return (max - min) * 0.5f; }
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }

    bool Meets(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
               min.z <= other.max.z && other.min.z <= max.z;
    }
};

/// The box around `box` after `matrix` has moved it.
inline Bounds Transformed(const Bounds& box, const Mat4& matrix) {
    const Vec3 center = matrix * Vec4(box.Center(), 1.f);
    Vec3 extents(0.f);
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vec3(matrix[axis])) * box.Extents()[axis];
    return {center - extents, center + extents};
}

}  // namespace Engine
