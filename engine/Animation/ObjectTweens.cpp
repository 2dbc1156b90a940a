/*
 * Builds the ready-made tweens that move, turn and scale an object. Each pairs a getter, which
 * runs when the tween begins, with a step that sets the pose from that start value and the eased
 * progress. Targets are fixed at the call, while starts are read later, so a tween placed late in
 * a sequence sets off from wherever the object is by then.
 */
#include <algorithm>
#include <cmath>

#include "engine/Animation/Tween.h"
#include "engine/Scene/Object.h"

// Capturing the object by reference is safe here: it is the owner, and a tween never outlives its owner.
namespace Engine::Tweens {
namespace {

template <class Way>
Tween Travel(Object& object, float seconds, Way way) {
    return Custom(
        object, seconds, [&object] { return object.Position(); },
        [&object, way = std::move(way)](Vec3 start, float t) { object.SetPosition(way(start, t)); });
}

// With pieces 3 and 4 long, a share of 0.5 leaves 3.5 to go: the first piece uses up 3, and the
// result lies 0.5 into the second.
Vec3 PointAlong(Vec3 start, const std::vector<Vec3>& points, float share) {
    float length = 0;
    for (size_t i = 0; i < points.size(); ++i) length += glm::distance(i == 0 ? start : points[i - 1], points[i]);
    float left = length * share;
    for (const Vec3& point : points) {
        const float piece = glm::distance(start, point);
        if (share < 1 && left < piece) return MoveTowards(start, point, left);
        left -= piece;
        start = point;
    }
    // Reached from a share of 1 on, so that the end is exactly the last point despite rounding.
    // With no points it is the start.
    return start;
}

// Works on the world rotation. The slerp is unclamped so that an overshooting ease can swing past
// the target.
Tween TurnTo(Object& object, Quat to, float seconds) {
    return Custom(
        object, seconds, [&object] { return object.Rotation(); },
        [&object, to](Quat start, float t) { object.SetRotation(SlerpUnclamped(start, to, t)); });
}

}  // namespace

Tween Move(Object& object, Vec3 to, float seconds) {
    return To(object, &Object::Position, &Object::SetPosition, to, seconds);
}

Tween MoveLocal(Object& object, Vec3 to, float seconds) {
    return To(object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

Tween MoveAlong(Object& object, std::vector<Vec3> points, float seconds) {
    return Travel(object, seconds,
                  [points = std::move(points)](Vec3 start, float t) { return PointAlong(start, points, t); });
}

Tween Jump(Object& object, Vec3 to, float height, int jumps, float seconds) {
    // A count below 1 still makes one arc.
    const auto way = [to, height, arcs = static_cast<float>(std::max(jumps, 1))](Vec3 start, float t) {
        const float arc = Repeat(t * arcs, 1);
        // The lift is 0 at both ends of an arc and `height` in its middle: for a height of 2, 4 *
        // 2 * 0.5 * 0.5 = 2. With two jumps the first peak comes at t = 0.25.
        return Blend(start, to, t) + Axis::Up * (4 * height * arc * (1 - arc));
    };
    // Replaces the default OutQuad, which would make the later arcs slower than the first. A
    // caller can still set another ease on the result.
    return Travel(object, seconds, way).SetEase(Ease::Linear);
}

Tween Scale(Object& object, Vec3 to, float seconds) {
    return To(object, &Object::LocalScale, &Object::SetLocalScale, to, seconds);
}

Tween Scale(Object& object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}

Tween PunchScale(Object& object, Vec3 strength, float seconds, int vibrato, float elasticity) {
    // A swing is half a sine wave. A whole number of them ends at zero, and at least 2 keeps the
    // divisor below at 0.75 or more. For example, 10 a second over 0.25 seconds gives 2.5, cut to
    // 2.
    const float swings = std::max(std::floor(static_cast<float>(vibrato) * seconds), 2.f);
    const auto show = [&object, strength, swings, elasticity](Vec3 start, float t) {
        // Scaled so that the first swing reaches the full strength.
        const float swing = std::sin(t * swings * Pi) * (1 - t) / (1 - 0.5f / swings);
        // Only the swings below the start are damped: at an elasticity of 0.5, -0.6 becomes -0.3.
        object.SetLocalScale(start + strength * (swing < 0 ? swing * Clamp01(elasticity) : swing));
    };
    return Custom(object, seconds, [&object] { return object.LocalScale(); }, show).SetEase(Ease::Linear);
}

Tween Rotate(Object& object, Vec3 degrees, float seconds) {
    return TurnTo(object, FromEuler(degrees), seconds);
}

Tween RotateLocal(Object& object, Vec3 degrees, float seconds) {
    return Custom(
        object, seconds, [&object] { return object.LocalRotation(); },
        [&object, to = FromEuler(degrees)](Quat start, float t) {
            object.SetLocalRotation(SlerpUnclamped(start, to, t));
        });
}

// Scales the angles instead of slerping between two rotations, which would lose whole turns: 720
// degrees at t = 0.5 is one full turn. Multiplying on the right makes the axes the object's own.
Tween Spin(Object& object, Vec3 degrees, float seconds) {
    return Custom(
        object, seconds, [&object] { return object.LocalRotation(); },
        [&object, degrees](Quat start, float t) { object.SetLocalRotation(start * FromEuler(degrees * t)); });
}

Tween LookAt(Object& object, Vec3 point, float seconds) {
    // The direction is taken from where the object stands at the call, and is not followed if
    // either end moves later. A point at the object itself gives no direction, so its present
    // rotation becomes the target.
    const Vec3 direction = Normalized(point - object.Position());
    return TurnTo(object, direction == Vec3(0) ? object.Rotation() : LookRotation(direction), seconds);
}

}  // namespace Engine::Tweens
