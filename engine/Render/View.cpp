/*
 * Derives a camera's axes and matrices from its rotation, position and clip distances.
 */
#include "engine/Render/View.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {

void View::Aim(Quat rotation, Vec2 halfExtents) {
    right = rotation * Axis::Right;
    up = rotation * Axis::Up;
    forward = rotation * Axis::Forward;
    view = Compose(Inverse(rotation) * -position, Inverse(rotation), Vec3(1.f));
    // Frustum bounds lie on the near plane, so extents given one metre ahead shrink with it: 0.5
    // at nearClip 0.1 becomes 0.05.
    const Vec2 half = orthographic ? halfExtents : halfExtents * nearClip;
    projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                              : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    viewProjection = projection * view;
}

}  // namespace Engine
