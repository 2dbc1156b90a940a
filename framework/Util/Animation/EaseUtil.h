#pragma once

#include <array>
#include <cstdint>

#include "engine/Animation/Ease.h"
#include "engine/Core/Curve.h"

namespace Quillbarn::Util {

// clang-format off
enum class EaseType {
    Linear, SineIn, SineOut, QuadIn, QuadOut, CubicIn, CubicOut, QuartIn, QuartOut, QuintIn, QuintOut,
    ExpoIn, ExpoOut, CircIn, CircOut, BackIn, BackOut, ElasticIn, ElasticOut, BounceIn, BounceOut,
};
// clang-format on

/// The engine's easing formulas under the studio's names. Nothing is held to 0..1, and the ends are not pinned.
namespace EaseUtil {

using Function = float (*)(float t);

template <Engine::Ease Kind>
float Formula(float t) {
    return Engine::EaseFormula(Kind, t);
}

inline constexpr Function Linear = Formula<Engine::Ease::Linear>;
inline constexpr Function SineIn = Formula<Engine::Ease::InSine>;
inline constexpr Function SineOut = Formula<Engine::Ease::OutSine>;
inline constexpr Function QuadIn = Formula<Engine::Ease::InQuad>;
inline constexpr Function QuadOut = Formula<Engine::Ease::OutQuad>;
inline constexpr Function CubicIn = Formula<Engine::Ease::InCubic>;
inline constexpr Function CubicOut = Formula<Engine::Ease::OutCubic>;
inline constexpr Function QuartIn = Formula<Engine::Ease::InQuart>;
inline constexpr Function QuartOut = Formula<Engine::Ease::OutQuart>;
inline constexpr Function QuintIn = Formula<Engine::Ease::InQuint>;
inline constexpr Function QuintOut = Formula<Engine::Ease::OutQuint>;
inline constexpr Function ExpoIn = Formula<Engine::Ease::InExpo>;
inline constexpr Function ExpoOut = Formula<Engine::Ease::OutExpo>;
inline constexpr Function CircIn = Formula<Engine::Ease::InCirc>;
inline constexpr Function CircOut = Formula<Engine::Ease::OutCirc>;
inline constexpr Function BackIn = Formula<Engine::Ease::InBack>;
inline constexpr Function BackOut = Formula<Engine::Ease::OutBack>;
inline constexpr Function ElasticIn = Formula<Engine::Ease::InElastic>;
inline constexpr Function ElasticOut = Formula<Engine::Ease::OutElastic>;
inline constexpr Function BounceIn = Formula<Engine::Ease::InBounce>;
inline constexpr Function BounceOut = Formula<Engine::Ease::OutBounce>;

/// By EaseType.
inline constexpr std::array Functions{Linear,  SineIn,   SineOut, QuadIn,    QuadOut,    CubicIn,  CubicOut,
                                      QuartIn, QuartOut, QuintIn, QuintOut,  ExpoIn,     ExpoOut,  CircIn,
                                      CircOut, BackIn,   BackOut, ElasticIn, ElasticOut, BounceIn, BounceOut};

/// Throws for a type that does not exist.
float Interpolate(EaseType type, float t);
/// `typeA` below the split point `p`, which lies between 0 and 1, and `typeB` from there on.
float Interpolate(EaseType typeA, EaseType typeB, float t, float p = 0.5f);

/// The sides on which a sampled key's weights, which are zero, count. With both, the pieces are straight.
enum class WeightedMode { None, In, Out, Both };

/// Each replaces the curve's keys by at least two level ones, and does nothing without a curve.
void ToAnimationCurve(Engine::Curve* curve, EaseType type, std::uint16_t keyCount, WeightedMode weightedMode);
void ToAnimationCurve(Engine::Curve* curve, EaseType typeA, EaseType typeB, std::uint16_t keyCount,
                      WeightedMode weightedMode);
void ToAnimationCurve(Engine::Curve* curve, EaseType typeA, EaseType typeB, float p, std::uint16_t keyCount,
                      WeightedMode weightedMode);

}  // namespace EaseUtil

}  // namespace Quillbarn::Util
