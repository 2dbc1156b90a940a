#include "engine/UI/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ENGINE_COMPONENT(CanvasScaler)

float CanvasScaler::ScaleFor(Vec2 screen) const {
    const Vec2 ratio = glm::max(screen, 1.f) / glm::max(referenceResolution, 1.f);
    if (mode == ScaleMode::Expand) return std::min(ratio.x, ratio.y);
    // Blended in proportion, so that twice as wide and half as high even out.
    return std::pow(ratio.x, 1.f - Clamp01(match)) * std::pow(ratio.y, Clamp01(match));
}

}  // namespace Engine
