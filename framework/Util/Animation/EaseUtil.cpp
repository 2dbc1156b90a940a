/*
 * Evaluates eases by type, joins two of them at a split point, and samples either form into the
 * keys of a curve. The three curve functions differ only in the function they sample, and all end
 * in one shared job.
 */
#include "framework/Util/Animation/EaseUtil.h"

#include <algorithm>
#include <functional>

namespace Quillbarn::Util::EaseUtil {

using namespace Engine;

namespace {

void AnimationCurveJob(Curve* curve, const std::function<float(float)>& easeFunc, int keyCount, WeightedMode mode) {
    if (!curve) return;
    const auto weight = [mode](WeightedMode side) {
        // A side that the mode leaves out gets the even weight instead of zero; None leaves out
        // both.
        return mode == side || mode == WeightedMode::Both ? 0 : Curve::EvenWeight;
    };
    const int count = std::max(keyCount, 2);
    std::vector<Curve::Key> keys;
    for (int i = 0; i < count; ++i) {
        // The last key is set to exactly 1, so the curve ends on the ease's value there.
        const float time = i == count - 1 ? 1 : static_cast<float>(i * (1.0 / count));
        keys.push_back({time, easeFunc(time), 0, 0, weight(WeightedMode::In), weight(WeightedMode::Out)});
    }
    *curve = Curve(std::move(keys));
}

}  // namespace

float Interpolate(EaseType type, float t) {
    // The type's number is the index, so EaseType and Functions must keep the same order.
    return Functions.at(static_cast<size_t>(type))(t);
}

float Interpolate(EaseType typeA, EaseType typeB, float t, float p) {
    // Each ease is squeezed into its own part: with p 0.5, t 0.25 gives half of A(0.5), and t 0.75
    // gives 0.5 plus half of B(0.5).
    return t < p ? p * Interpolate(typeA, t / p) : (1 - p) * Interpolate(typeB, (t - p) / (1 - p)) + p;
}

void ToAnimationCurve(Curve* curve, EaseType type, std::uint16_t keyCount, WeightedMode weightedMode) {
    AnimationCurveJob(curve, Functions.at(static_cast<size_t>(type)), keyCount, weightedMode);
}

void ToAnimationCurve(Curve* curve, EaseType typeA, EaseType typeB, std::uint16_t keyCount, WeightedMode weightedMode) {
    ToAnimationCurve(curve, typeA, typeB, 0.5f, keyCount, weightedMode);
}

void ToAnimationCurve(Curve* curve, EaseType typeA, EaseType typeB, float p, std::uint16_t keyCount,
                      WeightedMode weightedMode) {
    AnimationCurveJob(curve, [=](float t) { return Interpolate(typeA, typeB, t, p); }, keyCount, weightedMode);
}

}  // namespace Quillbarn::Util::EaseUtil
