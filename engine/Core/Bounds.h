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

}  // namespace Engine
