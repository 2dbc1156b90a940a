/*
 * Evaluates curves made of cubic Bezier pieces and builds them from two points or from content.
 * Evaluate finds the two keys around a time, turns the time into a Bezier parameter, and blends
 * the values with handles set by the slopes and weights. It relies on the keys being in order of
 * time, which the codec checks.
 */
#include "engine/Core/Curve.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Bezier.h"
#include "engine/Core/Codecs.h"

namespace Engine {
namespace {

float SlopeBetween(const Curve::Key& a, const Curve::Key& b) {
    // Keys that share a time form a step; a slope of 0 avoids dividing by zero.
    return a.time == b.time ? 0 : (b.value - a.value) / (b.time - a.time);
}

/// With even weights time runs evenly along a piece; otherwise the place is found by halving.
float ParameterAt(float share, float outWeight, float inWeight) {
    if (outWeight == Curve::EvenWeight && inWeight == Curve::EvenWeight) return share;
    float t = 0;
    // Steps of 1/2, 1/4 and so on down to 2^-23 are kept while the time reached is not past the
    // share. This needs time to rise along the piece, as it does with weights in 0..1.
    for (int halvings = 1; halvings < 24; ++halvings) {
        const float further = t + std::ldexp(1.f, -halvings);
        if (Bezier(0.f, outWeight, 1 - inWeight, 1.f, further) <= share) t = further;
    }
    return t;
}

}  // namespace

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = SlopeBetween({startTime, startValue}, {endTime, endValue});
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The slopes stay 0, so the curve is level at both ends: from (0, 0) to (1, 1) it reads 0.156
    // at 0.25.
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // This is the first key strictly later than the time. Where keys share a time the last of them
    // therefore starts the next piece, and the span below is never zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = ParameterAt((time - from.time) / span, from.outWeight, next->inWeight);
    return Bezier(from.value, from.value + from.outSlope * from.outWeight * span,
                  next->value - next->inSlope * next->inWeight * span, next->value, t);
}

void Codec<Curve>::Read(const FieldReader& in, Curve& curve) {
    const auto rows = in.As<std::vector<std::vector<float>>>();
    std::vector<Curve::Key> keys;
    for (const std::vector<float>& row : rows) {
        if (row.size() != 2 && row.size() != 3) in.Fail("a key is [time, value] or [time, value, slope]");
        if (!keys.empty() && row[0] < keys.back().time) in.Fail("the keys must be in order of time");
        keys.push_back({row[0], row[1]});
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        const bool smooth = rows[i].size() == 3;
        // Without a slope of its own a key points straight at each neighbour: [0, 0] and [2, 4]
        // are joined with slope 2. An end key is compared with itself on its outer side, which
        // gives 0.
        keys[i].inSlope = smooth ? rows[i][2] : SlopeBetween(keys[i > 0 ? i - 1 : i], keys[i]);
        keys[i].outSlope = smooth ? rows[i][2] : SlopeBetween(keys[i], keys[std::min(i + 1, keys.size() - 1)]);
    }
    curve = Curve(std::move(keys));
}

}  // namespace Engine
