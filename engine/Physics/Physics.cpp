/*
 * Answers ray and sphere queries from the shared PhysicsWorld. Each query gathers the solids whose
 * bounds meet a box around it, then applies the layer mask and the exact shape test.
 */
#include "engine/Physics/Physics.h"

#include "engine/Core/Global.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Scene/Object.h"

namespace Engine::Physics {
namespace {

std::span<const PhysicsWorld::Found> SolidsAround(const Bounds& bounds) {
    auto& world = Global<PhysicsWorld>();
    // Placed shapes change only when the world follows its objects. Without this, an object moved
    // since the last step would be found at its old place.
    world.FollowObjects();
    return world.FindSolids(bounds);
}

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    const Vec3 end = origin + Normalized(direction) * maxDistance;
    std::optional<RayHit> first;
    for (const auto& [collider, shape] : SolidsAround({glm::min(origin, end), glm::max(origin, end)})) {
        const auto hit = layers.Contains(collider->Object().Layer()) ? CastSegment(shape, origin, end) : std::nullopt;
        // Solids come in no order of distance, so each hit is compared. With maxDistance 20, a
        // fraction of 0.25 is a distance of 5.
        if (hit && (!first || hit->fraction * maxDistance < first->distance))
            first = RayHit{collider, Lerp(origin, end, hit->fraction), hit->normal, hit->fraction * maxDistance};
    }
    return first;
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    // Equal half sizes leave the capsule no straight part, which makes it a sphere.
    const Shape sphere{.kind = Shape::Kind::Capsule, .center = center, .halfSize = Vec3(radius)};
    std::vector<Ref<Collider>> overlapping;
    for (const auto& [collider, shape] : SolidsAround(sphere.Bounds())) {
        if (layers.Contains(collider->Object().Layer()) && Separate(sphere, shape).distance < 0)
            overlapping.emplace_back(collider);
    }
    return overlapping;
}

void Step() {
    Global<PhysicsWorld>().Step();
}

}  // namespace Engine::Physics
