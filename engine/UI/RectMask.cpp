/*
 * Works out what a mask's padding leaves visible.
 */
#include "engine/UI/RectMask.h"

namespace Engine {

ENGINE_COMPONENT(RectMask)

Rect RectMask::Window() const {
    const Rect area = Rectangle().Area();
    const Vec2 min = area.Min() + Vec2(padding.x, padding.y);
    // Padding wider than the rectangle gives an empty window, not a reversed one.
    return Rect::FromCorners(min, glm::max(min, area.Max() - Vec2(padding.z, padding.w)));
}

}  // namespace Engine
