/*
 * Computes a volume's weight at a point.
 */
#include "engine/Render/Volume.h"

namespace Engine {

ENGINE_COMPONENT(Volume)

float Volume::WeightAt(Vec3 point) const {
    if (isGlobal) return Clamp01(weight);
    const Vec3 local = Object().PointToLocal(point);
    const Vec3 nearest = glm::clamp(local, -size / 2.f, size / 2.f);
    if (nearest == local) return Clamp01(weight);
    // Measured in world space, so the object's scale does not stretch the fade: 1 metre outside
    // with blendDistance 4 leaves 0.75.
    return Clamp01(weight) * InverseLerp(blendDistance, 0.f, glm::distance(point, Object().PointToWorld(nearest)));
}

}  // namespace Engine
