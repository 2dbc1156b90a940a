#pragma once

#include <vector>

#include "engine/Core/FieldReader.h"

namespace Engine {

/// A value over time, through keys joined by cubic pieces and level beyond both ends. In content it is a list of
/// [time, value] for straight pieces, or [time, value, slope] to pass through a key smoothly.
class Curve {
public:
    static constexpr float EvenWeight = 1.f / 3;

    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
        /// How far each slope's handle reaches towards the neighbouring key, as a share of the way.
        float inWeight = EvenWeight;
        float outWeight = EvenWeight;
    };

    Curve() = default;
    /// The keys are in order of time.
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }
    bool IsEmpty() const { return keys.empty(); }

private:
    std::vector<Key> keys;
};

template <>
struct Codec<Curve> {
    static void Read(const FieldReader& in, Curve& curve);
};

}  // namespace Engine
