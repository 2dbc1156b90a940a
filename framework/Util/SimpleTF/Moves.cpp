/*
 * Holds the routines that move an object over time, and two helpers for poses and random points.
 * Each routine steps through Progress, checks before every write that the target is still there,
 * and ends by setting the final pose outright, so the curve need not end at 1.
 */
#include "framework/Util/SimpleTF/Moves.h"

#include <cmath>

#include "engine/Core/Bezier.h"
#include "engine/Core/Random.h"

namespace Quillbarn::Util::SimpleTF::Moves {

using namespace Engine;

void CopyPose(const Object& from, Object& to, Parts parts) {
    if (parts.position) to.SetPosition(from.Position());
    if (parts.rotation) to.SetRotation(from.Rotation());
    if (parts.scale) to.SetLocalScale(from.LocalScale());
}

Vec3 Scatter(Vec3 middle, Vec3 widths) {
    // A width of 4 gives an offset from -2 to 2.
    for (int i = 0; i < 3; ++i) middle[i] += Random().Range(-widths[i] / 2, widths[i] / 2);
    return middle;
}

Routine Blend(Move move, Parts parts, Ref<Object> begin, Ref<Object> end, bool isClamped) {
    // The start is read once and must exist by then, while the end is read at each step, so an end
    // that moves is followed.
    const Vec3 position = begin->Position();
    const Quat rotation = begin->Rotation();
    const Vec3 scale = begin->LocalScale();
    co_await Progress(move.duration, [&](float ratio) {
        if (!move.target || !end) return;
        // Unclamped, a curve value of 1.2 carries a position from 0 past its end at 10 to 12.
        const float r = isClamped ? Clamp01(move.curve.Evaluate(ratio)) : move.curve.Evaluate(ratio);
        if (parts.position) move.target->SetPosition(LerpUnclamped(position, end->Position(), r));
        if (parts.rotation) move.target->SetRotation(NormalizedLerp(rotation, end->Rotation(), r));
        if (parts.scale) move.target->SetLocalScale(LerpUnclamped(scale, end->LocalScale(), r));
    });
    if (move.target && end) CopyPose(*end, *move.target, parts);
    // Comes even if the target is gone.
    if (move.doneCallback) move.doneCallback();
}

Routine LerpBezier(Move move, Pace pace, std::array<Vec3, 3> points) {
    const auto show = [&](float ratio) {
        if (move.target) move.target->SetPosition(Bezier(points[0], points[1], points[2], move.curve.Evaluate(ratio)));
    };
    co_await Progress(move.duration, show, pace);
    if (move.target) move.target->SetPosition(points[2]);
    if (move.doneCallback) move.doneCallback();
}

Routine Shake(Ref<Object> target, float duration, int count, float maxRange, float rangeRatio, bool toSmall) {
    const Vec3 home = target->Position();
    // The wide counter can pass the largest int count. With maxRange 8, ratio 0.5 and count 3, the
    // ranges are 8, 4, 2 when shrinking and 1, 2, 4 when growing; the last leg goes home.
    for (std::int64_t leg = 0; leg <= count && target; ++leg) {
        // As a power, since dividing by a ratio of 0 on the way up would give no number.
        const float range = maxRange * std::pow(rangeRatio, static_cast<float>(toSmall ? leg : count - leg));
        const Vec3 from = target->Position();
        const Vec3 to = leg == count ? home : home + FromHeading(Random().Range(0, 360)) * Axis::Right * range;
        // Needs a count above 0, which the caller checks.
        co_await Progress(duration / static_cast<float>(count), [&](float ratio) {
            if (target) target->SetPosition(Lerp(from, to, ratio));
        });
    }
    if (target) target->SetPosition(home);
}

}  // namespace Quillbarn::Util::SimpleTF::Moves
