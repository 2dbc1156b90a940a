/*
 * Every draw comes from Next, which advances the one state word, so the order and number of draws
 * decide all later ones.
 */
#include "engine/Core/Random.h"

#include <cmath>

#include "engine/Core/Global.h"

namespace Engine {

std::uint64_t Generator::Next() {
    // Stepping before mixing keeps seed 0 from drawing 0 first.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float Generator::Value() {
    // Keeps 24 bits, as many as a float holds exactly, so the result cannot round up to 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

float Generator::Range(float from, float to) {
    return LerpUnclamped(from, to, Value());
}

int Generator::Between(int from, int to) {
    if (to <= from) return from;
    // Widened because the full int range has 2^32 values.
    const auto count = static_cast<std::uint64_t>(std::int64_t{to} - from + 1);
    return static_cast<int>(from + static_cast<std::int64_t>(Next() % count));
}

int Generator::Below(int count) {
    return count > 0 ? Between(0, count - 1) : 0;
}

Vec2 Generator::OnUnitCircle() {
    const float angle = Range(0, 2 * Pi);
    return {std::cos(angle), std::sin(angle)};
}

Vec2 Generator::InsideUnitCircle() {
    const Vec2 direction = OnUnitCircle();
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return direction * std::sqrt(Value());
}

Generator& Random() {
    return Global<Generator>();
}

}  // namespace Engine
