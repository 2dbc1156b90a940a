#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/Core/Math.h"

/// Closed outlines in a plane. Unless a function says otherwise they run anticlockwise, may be
/// concave, and do not cross themselves.
namespace Engine::Polygon {

using Points = std::vector<Vec2>;

/// Negative when the outline runs clockwise.
float Area(const Points& outline);
/// The lowest and the highest corner. There must be a point.
std::pair<Vec2, Vec2> Corners(const Points& points);
/// Moves every edge inwards; a negative distance grows the outline.
Points Inset(const Points& outline, float distance);
/// Cuts every corner, `times` over, which tends to a smooth curve.
Points Smooth(Points outline, int times);
/// What is left of an outline inside a convex window.
Points Clip(Points outline, const Points& window);
/// Anticlockwise triangles, as indices into the outline.
std::vector<std::array<int, 3>> Triangulate(const Points& outline);

}  // namespace Engine::Polygon
