#pragma once

#include <array>

#include "engine/Scene/Object.h"
#include "framework/Util/Animation/Progress.h"

/// The motions of SimpleTransformer2. They outlast their target without touching it.
namespace Quillbarn::Util::SimpleTF::Moves {

struct Parts {
    bool position;
    bool rotation;
    bool scale;
};

struct Move {
    Engine::Ref<Engine::Object> target;
    float duration;
    Engine::Curve curve;
    std::function<void()> doneCallback;
};

void CopyPose(const Engine::Object& from, Engine::Object& to, Parts parts);
/// A random point of the box of these widths around `middle`.
Engine::Vec3 Scatter(Engine::Vec3 middle, Engine::Vec3 widths);

Engine::Routine Blend(Move move, Parts parts, Engine::Ref<Engine::Object> begin, Engine::Ref<Engine::Object> end,
                      bool isClamped);
Engine::Routine LerpBezier(Move move, Pace pace, std::array<Engine::Vec3, 3> points);
Engine::Routine Shake(Engine::Ref<Engine::Object> target, float duration, int count, float maxRange, float rangeRatio,
                      bool toSmall);

}  // namespace Quillbarn::Util::SimpleTF::Moves
