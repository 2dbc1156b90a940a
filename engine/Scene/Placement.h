#pragma once

#include <string_view>
#include <vector>

#include "engine/Core/FieldReader.h"
#include "engine/Core/Math.h"

namespace Engine {

/// Where a thing stands in its parent.
struct Pose {
    Vec3 at{0};
    Quat turn;
    Vec3 scale{1};
    /// Set on the far half of a mirror, whose pose is reflected but whose own shape is not.
    bool mirrored = false;
};

/// Reads where a record of a scene or a model stands, and how it repeats. These members are read:
///
///     "at": [x, y, z] or [x, y]     "turn": [x, y, z] or a heading     "scale": [x, y, z] or one number
///     "places": [[x, y, z], [x, y, z, heading], ...]                   offsets from "at"
///     "row": {"count": 5, "step": [1, 0, 0]}
///     "grid": {"count": [4, 1, 3], "step": [1, 0, 1]}                  x runs fastest
///     "scatter": {"count": 20, "area": [w, d], "seed": 1, "spacing": 0, "turn": 360, "scale": [0.8, 1.2]}
///     "ring": {"count": 8, "axis": "y", "step": 45}                    turned about the parent's origin
///     "mirror": "x"                                                    also across the parent's plane x = 0
///
/// Several repeats multiply, in the order above. `base` gives what the record leaves out.
std::vector<Pose> ReadPlacements(const FieldReader& record, const Pose& base = {});

/// Reads "at", "turn" and "scale" alone.
Pose ReadPose(const FieldReader& record, const Pose& base = {});
bool IsPoseKey(std::string_view key);
bool IsRepeatKey(std::string_view key);

}  // namespace Engine
