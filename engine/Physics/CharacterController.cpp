#include "engine/Physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Global.h"
#include "engine/Physics/Ground.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Scene/Object.h"

namespace Engine {

ENGINE_COMPONENT(CharacterController)

namespace {

constexpr float Skin = 0.01f;        // nearer than this is touching
constexpr float Tolerance = 0.001f;  // an overlap that is left alone
constexpr float LongestDrop = 1;
constexpr int MaxSteps = 64;
constexpr int MaxPushes = 4;

/// A foot-sized probe, so that a seam between two pieces of ground is no edge.
bool HasGroundBelow(const Shape& body) {
    constexpr float HalfFoot = 0.05f;
    const Vec3 sole = body.center - Axis::Up * body.halfSize.y;
    const Vec3 halfSize(HalfFoot, (LongestDrop + Ground::MaxStep) / 2, HalfFoot);
    const Shape probe{.center = sole + Axis::Up * (Ground::MaxStep - halfSize.y), .halfSize = halfSize};
    return std::ranges::any_of(Global<PhysicsWorld>().FindSolids(probe.Bounds()),
                               [&](const PhysicsWorld::Found& solid) {
                                   return solid.collider->IsScenery() && Separate(probe, solid.shape).distance < 0;
                               });
}

}  // namespace

CharacterController::CharacterController() {
    radius = 0.35f;
    height = 1.5f;
    center = Axis::Up * (height / 2);
    SetMoving(true);
}

void CharacterController::Move(Vec3 motion) {
    const float distance = glm::length(motion);
    if (!IsActiveAndEnabled() || distance == 0 || !std::isfinite(distance)) return;

    Shape body = WorldShape();
    const Vec3 start = body.center;
    // In steps shorter than the body is thick, so that it passes through nothing.
    const float longestStep = body.halfSize.x / 2;
    const int steps = std::clamp(CeilToInt(distance / longestStep), 1, MaxSteps);
    const Vec3 step = motion * std::min(1.f / static_cast<float>(steps), longestStep / distance);
    for (int i = 0; i < steps; ++i) Step(body, step);

    if (glm::distance(body.center, start) > Tolerance / 100)
        Object().SetPosition(Object().Position() + (body.center - start));
}

/// At the end of the ground the step is turned aside, and shortened as sliding would, until it stays on it.
void CharacterController::Step(Shape& body, Vec3 step) {
    const Shape before = body;
    for (const float turn : {0.f, 30.f, -30.f, 60.f, -60.f, 80.f, -80.f}) {
        body.center += Axis::Up * step.y + FromHeading(turn) * Flat(step) * std::cos(Radians(turn));
        PushOut(body);
        if (Flat(body.center) == Flat(before.center) || HasGroundBelow(body) || !HasGroundBelow(before)) return;
        body = before;
    }
}

/// Ground pushes straight up and walls straight sideways, so that the body neither creeps down a kerb nor climbs a
/// round post.
void CharacterController::PushOut(Shape& body) {
    constexpr float SteepestGround = 0.2f;  // of the normal's height
    isGrounded = false;
    for (int push = 0; push < MaxPushes; ++push) {
        bool isClear = true;
        for (const auto& [collider, shape] : Global<PhysicsWorld>().FindSolids(body.Bounds().Grown(Skin))) {
            if (&collider->Object() == &Object()) continue;
            const auto [distance, normal] = Separate(body, shape);
            const bool isGround = normal.y > SteepestGround && Ground::Includes(shape.Bounds());
            isGrounded |= isGround && distance < Skin;
            if (distance > -Tolerance) continue;

            // Caught by something that has appeared around it, the body may find no side nearer than the top.
            const Vec3 away = Normalized(Flat(normal));
            if (isGround)
                body.center.y -= distance / normal.y;
            else
                body.center -= (away == Vec3() ? -Axis::Forward : away) * distance;
            isClear = false;
        }
        if (isClear) return;
    }
}

}  // namespace Engine
