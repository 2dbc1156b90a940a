/*
 * Computes where a collider's volume lies in the world and registers it with the physics world
 * while the component is enabled. WorldShape takes the size from the subclass's Scaled, then adds
 * the position and rotation of the object.
 */
#include "engine/Physics/Collider.h"

#include <algorithm>

#include "engine/Core/Global.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Scene/Object.h"

namespace Engine {

ENGINE_COMPONENT(BoxCollider)
ENGINE_COMPONENT(SphereCollider)
ENGINE_COMPONENT(CapsuleCollider)

void Collider::SetMoving(bool moving) {
    if (moving == isMoving) return;
    const bool isPlaced = leaf != nullptr;
    // The world chooses its lists by isMoving, so the collider has to leave under the old value
    // and return under the new one.
    if (isPlaced) Global<PhysicsWorld>().Remove(*this);
    isMoving = moving;
    if (isPlaced) Global<PhysicsWorld>().Add(*this);
}

Shape Collider::WorldShape() const {
    const Mat4& matrix = Object().WorldMatrix();
    Shape shape = Scaled({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
    shape.center = matrix * Vec4(center, 1);
    shape.rotation = Object().Rotation();
    return shape;
}

void Collider::OnEnable() {
    Global<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    Global<PhysicsWorld>().Remove(*this);
}

Shape BoxCollider::Scaled(Vec3 scale) const {
    return {.kind = Shape::Kind::Box, .halfSize = glm::abs(size) * scale * 0.5f};
}

Shape SphereCollider::Scaled(Vec3 scale) const {
    return {.kind = Shape::Kind::Capsule, .halfSize = Vec3(std::abs(radius) * std::max({scale.x, scale.y, scale.z}))};
}

Shape CapsuleCollider::Scaled(Vec3 scale) const {
    const float girth = std::abs(radius) * std::max(scale.x, scale.z);
    // The half height never falls below the radius: radius 0.5 and height 0.6 give 0.5, a sphere,
    // instead of 0.3.
    return {.kind = Shape::Kind::Capsule, .halfSize = {girth, std::max(height * scale.y / 2, girth), girth}};
}

}  // namespace Engine
