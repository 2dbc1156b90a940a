#pragma once

#include <functional>

#include "engine/Core/Curve.h"
#include "engine/Core/Fields.h"
#include "engine/Core/Routine.h"

namespace Quillbarn::Util {

enum class Pace { EveryFrame, EveryPhysicsStep };

/// Shows the share of `duration` that has passed in game time: 0 at once, then at each step while it is below 1.
/// The caller sets the end state itself.
Engine::Routine Progress(float duration, std::function<void(float ratio)> show, Pace pace = Pace::EveryFrame);

/// The straight blend of two rotations, scaled back to a rotation. It takes the short way, and may overshoot.
Engine::Quat NormalizedLerp(Engine::Quat from, Engine::Quat to, float t);

/// A curve that content names.
struct CurveInfo {
    std::string Key;
    Engine::Curve Curve;
    ENGINE_RECORD(Key, Curve)
};

}  // namespace Quillbarn::Util
