#pragma once

#include "engine/UI/UIRect.h"

namespace Quillbarn::UI::Culling::UICullingHelper {

/// From its bottom left corner to its top right one, so the sides of a mirrored rectangle are negative.
Engine::Rect GetWorldRect(const Engine::UIRect& rect);

/// Whether the two overlap by more than an edge. Never when one is missing or has no area.
bool CalculateVisibility(const Engine::UIRect* rect, const Engine::UIRect* viewport);

void CheckVisibility(const Engine::UIRect* rect, const Engine::UIRect* viewport, std::invocable<bool> auto&& callback) {
    callback(CalculateVisibility(rect, viewport));
}

}  // namespace Quillbarn::UI::Culling::UICullingHelper
