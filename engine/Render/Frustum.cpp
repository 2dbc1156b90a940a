/*
 * Takes six inward-facing planes from a projection and tests boxes against them; a box fails once
 * it lies wholly outside one plane.
 */
#include "engine/Render/Frustum.h"

#include <algorithm>

#include <glm/matrix.hpp>

namespace Engine {

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // Clip space keeps -w <= x <= w, hence w + x >= 0 and w - x >= 0. The planes stay
        // unnormalized, as only the sign is tested.
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& box) const {
    return TouchesSwept(box, Vec3(0.f));
}

bool Frustum::TouchesSwept(const Bounds& box, Vec3 sweep) const {
    return std::all_of(planes.begin(), planes.end(), [&](const Vec4& plane) {
        const Vec3 inwards(plane);
        const float reach = glm::dot(glm::abs(inwards), box.Extents()) + std::max(glm::dot(inwards, sweep), 0.f);
        return glm::dot(inwards, box.Center()) + plane.w + reach >= 0.f;
    });
}

}  // namespace Engine
