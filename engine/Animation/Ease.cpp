#include "engine/Animation/Ease.h"

#include <cmath>
#include <iterator>

#include "engine/Core/Math.h"

namespace Engine {
namespace {

/// Overshoots by a tenth.
constexpr float BackPull = 1.70158f;

float Back(float t, float pull) {
    return t * t * ((pull + 1) * t - pull);
}

float Elastic(float t, float period) {
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / period);
}

/// Four parabolas, each a quarter as high as the next.
float Bounce(float t) {
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float middle, float height) { return height - (x - middle) * (x - middle); };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 0.25f);
    return x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

/// The In form of each family, in the order of Ease. `halved` is set for the InOut form, which Back and Elastic
/// stretch.
constexpr float (*Families[])(float t, bool halved) = {
    [](float t, bool) { return 1 - std::cos(t * Pi / 2); },
    [](float t, bool) { return t * t; },
    [](float t, bool) { return t * t * t; },
    [](float t, bool) { return t * t * t * t; },
    [](float t, bool) { return t * t * t * t * t; },
    [](float t, bool) { return std::exp2(10 * (t - 1)); },
    [](float t, bool) { return 1 - std::sqrt(1 - t * t); },
    [](float t, bool halved) { return Elastic(t, halved ? 0.45f : 0.3f); },
    [](float t, bool halved) { return Back(t, halved ? BackPull * 1.525f : BackPull); },
    [](float t, bool) { return Bounce(t); },
};

}  // namespace

float Eased(Ease ease, float t) {
    return t > 0 && t < 1 ? EaseFormula(ease, t) : Clamp01(t);
}

float EaseFormula(Ease ease, float t) {
    const auto index = static_cast<size_t>(ease) - 1;
    if (index >= 3 * std::size(Families)) return t;
    const auto in = Families[index / 3];
    if (index % 3 == 0) return in(t, false);
    if (index % 3 == 1) return 1 - in(1 - t, false);
    return t < 0.5f ? in(2 * t, true) / 2 : 1 - in(2 - 2 * t, true) / 2;
}

}  // namespace Engine
