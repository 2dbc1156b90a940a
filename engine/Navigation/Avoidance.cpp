#include "engine/Navigation/Avoidance.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float LookAhead = 2.f;
constexpr float Elbowroom = 0.15f;
/// Two who meet dead ahead both keep to the right.
constexpr float KeepRightBias = 0.02f;
/// Whoever is being approached more slowly than this, in metres per second, is just followed.
constexpr float FollowingSpeed = 0.2f;
constexpr float Urgency = 3.f;

}  // namespace

float Veer(const Pedestrian& self, Vec3 heading, float distanceLeft, std::span<const Pedestrian> crowd) {
    // Nobody steps around a neighbour who stands at the destination or beyond it.
    const float range = std::min(LookAhead, distanceLeft - self.radius);
    const Vec3 right = RightOf(heading);
    const float speed = glm::length(self.velocity);

    float veer = 0.f;
    for (const Pedestrian& other : crowd) {
        const Vec3 offset = other.position - self.position;
        const float ahead = glm::dot(offset, heading);
        if (ahead <= 0.f || ahead >= range) continue;

        const float aside = glm::dot(offset, right) - KeepRightBias;
        const float room = self.radius + other.radius + Elbowroom;
        if (std::abs(aside) >= room || speed - glm::dot(other.velocity, heading) < FollowingSpeed) continue;

        veer -= std::copysign(Urgency * (1.f - std::abs(aside) / room) * (1.f - ahead / LookAhead), aside);
    }
    return std::clamp(veer, -1.f, 1.f);
}

}  // namespace Engine
