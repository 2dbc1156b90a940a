#pragma once

#include "engine/Core/Enum.h"
#include "engine/Core/Math.h"

namespace Engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENGINE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 PointOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, 2 - index / 3) / 2.f;
}

}  // namespace Engine
