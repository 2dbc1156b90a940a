#pragma once

#include <memory>

#include "engine/Assets/Shapes/Primitive.h"

namespace Engine {

/// One placed and painted primitive of a model. Copies made by a row or a ring share their shape.
struct ModelPart {
    std::shared_ptr<const Primitive> shape;
    Mat4 matrix{1.f};
    Vertex paint;
    float detail = 1.f;  ///< Scales the number of sides.
    int sides = 0;       ///< Fixes it instead.
    bool faceted = false;
};

}  // namespace Engine
