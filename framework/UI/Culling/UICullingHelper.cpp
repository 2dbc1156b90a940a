/*
 * Decides whether two UI rectangles overlap by comparing their bounds in world space.
 */
#include "framework/UI/Culling/UICullingHelper.h"

namespace Quillbarn::UI::Culling::UICullingHelper {

using namespace Engine;

Rect GetWorldRect(const UIRect& rect) {
    const std::array<Vec3, 4> corners = rect.WorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so two points give the whole rectangle.
    return Rect::FromCorners(Vec2(corners[0]), Vec2(corners[2]));
}

bool CalculateVisibility(const UIRect* rect, const UIRect* viewport) {
    if (!rect || !viewport) return false;
    const Rect inner = GetWorldRect(*rect);
    const Rect window = GetWorldRect(*viewport);
    // The size tests come first, so an empty or mirrored rectangle counts as not visible.
    return inner.width > 0 && inner.height > 0 && window.width > 0 && window.height > 0 && inner.Overlaps(window);
}

}  // namespace Quillbarn::UI::Culling::UICullingHelper
