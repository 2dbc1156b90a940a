#pragma once

#include <array>

#include "engine/Core/Rect.h"

namespace Engine {

class Sprite;

/// A sprite stretched over a rectangle in nine cells. Its borders keep their size, unless they must shrink to meet.
struct Slices {
    /// `density` is the sprite's pixels to a unit.
    Slices(const Rect& area, const Sprite& sprite, float density = 1.f);

    /// Columns and rows run from 0 to 2, from the bottom left.
    Rect Cell(int column, int row) const;
    Rect CellUv(int column, int row) const;
    /// The place in the sprite, from (0, 0) to (1, 1), that shows at a point of the rectangle.
    Vec2 UvAt(Vec2 point) const;

    std::array<Vec2, 4> points;
    std::array<Vec2, 4> uvs;
};

}  // namespace Engine
