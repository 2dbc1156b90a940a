/*
 * Cuts a rectangle and a sprite by four matching lines on each axis, from which the cells and the
 * mapping between the two are read.
 */
#include "engine/UI/Slices.h"

#include "engine/UI/Sprite.h"

namespace Engine {

namespace {

Rect Between(const std::array<Vec2, 4>& lines, int column, int row) {
    return Rect::FromCorners({lines.at(column).x, lines.at(row).y}, {lines.at(column + 1).x, lines.at(row + 1).y});
}

}  // namespace

Slices::Slices(const Rect& area, const Sprite& sprite, float density) {
    const Vec2 low(sprite.Border().x, sprite.Border().y);
    const Vec2 high(sprite.Border().z, sprite.Border().w);
    // Each axis shrinks by itself: borders of 30 and 30 in a width of 40 get a scale of 2/3 and
    // meet at 20. The small minimum avoids dividing by zero when there are no borders.
    const Vec2 scale = glm::min(area.Size() / glm::max(low + high, 1e-3f), 1.f / density);
    points = {area.Min(), area.Min() + low * scale, area.Max() - high * scale, area.Max()};
    uvs = {Vec2(0.f), low / sprite.Size(), 1.f - high / sprite.Size(), Vec2(1.f)};
}

Rect Slices::Cell(int column, int row) const {
    return Between(points, column, row);
}

Rect Slices::CellUv(int column, int row) const {
    return Between(uvs, column, row);
}

Vec2 Slices::UvAt(Vec2 point) const {
    Vec2 uv;
    for (const int axis : {0, 1}) {
        // Counts the inner lines passed, which gives a cell from 0 to 2; a point on a line belongs
        // to the lower cell.
        const int cell = (point[axis] > points[1][axis]) + (point[axis] > points[2][axis]);
        const float share = InverseLerp(points[cell][axis], points[cell + 1][axis], point[axis]);
        uv[axis] = Lerp(uvs[cell][axis], uvs[cell + 1][axis], share);
    }
    return uv;
}

}  // namespace Engine
