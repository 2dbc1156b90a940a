/*
 * Reports the progress of a timed wait and blends rotations. A duration of zero or less shows
 * nothing.
 */
#include "framework/Util/Animation/Progress.h"

#include <glm/ext/quaternion_geometric.hpp>

#include "engine/Core/Time.h"
#include "engine/Core/Waits.h"

namespace Quillbarn::Util {

using namespace Engine;

Routine Progress(float duration, std::function<void(float ratio)> show, Pace pace) {
    float timer = 0;
    while (timer < duration) {
        show(timer / duration);
        if (pace == Pace::EveryFrame) {
            co_await NextFrame();
        } else {
            co_await NextPhysicsStep();
        }
        // Counted after the wait: with duration 1 and steps of 0.4, the ratios are 0, 0.4 and 0.8.
        timer += Time::Delta();
    }
}

Quat NormalizedLerp(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same rotation, so flipping one picks the shorter arc.
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

}  // namespace Quillbarn::Util
