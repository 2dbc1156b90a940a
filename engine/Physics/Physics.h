#pragma once

#include <optional>
#include <vector>

#include "engine/Core/Math.h"
#include "engine/Core/Ref.h"
#include "engine/Scene/Layers.h"

namespace Engine {

class Collider;

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Questions about the enabled colliders as they stand now. Triggers are never found.
namespace Physics {

/// The first collider on the ray. One that holds `origin` is passed over.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = {});
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = {});

/// Reports trigger contacts. The frame calls this in each physics step.
void Step();

}  // namespace Physics
}  // namespace Engine
