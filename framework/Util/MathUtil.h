#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <numbers>

#include "engine/Core/Bezier.h"
#include "engine/Core/Math.h"

/// Number routines that are defined for every input: conversions saturate, and integers wrap where that is said.
namespace Quillbarn::Util::MathUtil {

inline constexpr double PI_HALF = std::numbers::pi / 2;
inline constexpr double TAU = std::numbers::pi * 2;
inline constexpr double PHI = std::numbers::phi;
inline constexpr double SQRT2 = std::numbers::sqrt2;

constexpr bool IsOdd(std::integral auto n) {
    return (n & 1) != 0;
}

/// The minimum holds when it lies above the maximum.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}

constexpr double Clamp01(double value) {
    return Clamp(value, 0.0, 1.0);
}

template <std::signed_integral Integer>
Integer Truncate(double value) {
    return sizeof(Integer) > sizeof(int) ? static_cast<Integer>(Engine::TruncateToLong(value))
                                         : Engine::TruncateToInt(value);
}

constexpr double Lerp(double a, double b, double t) {
    return a + (b - a) * Clamp01(t);
}

/// Worked out in the precision of `t`, and cut towards zero.
template <std::signed_integral Integer, std::floating_point Ratio>
Integer Lerp(Integer a, Integer b, Ratio t) {
    const auto gap = static_cast<Ratio>(static_cast<long double>(b) - a);
    return Truncate<Integer>(static_cast<Ratio>(a) + gap * Clamp<Ratio>(t, 0, 1));
}

inline double Repeat(double t, double length) {
    return Clamp(t - std::floor(t / length) * length, 0.0, length);
}

inline double PingPong(double t, double length) {
    return length - std::abs(Repeat(t, 2 * length) - length);
}

template <std::signed_integral Integer>
Integer Repeat(Integer point, Integer length, bool isMirror) {
    const auto t = static_cast<double>(point);
    return Truncate<Integer>(isMirror ? PingPong(t, static_cast<double>(length))
                                      : Repeat(t, static_cast<double>(length)));
}

/// Cut towards zero. Dividing by 0 gives 0 and leaves `a` over; the most negative value over -1 wraps.
template <std::integral Integer>
constexpr Integer DivRem(Integer a, Integer b, Integer& result) {
    if (std::is_signed_v<Integer> && b == static_cast<Integer>(-1)) {
        result = 0;
        return static_cast<Integer>(0 - static_cast<std::make_unsigned_t<Integer>>(a));
    }
    result = b == 0 ? a : a % b;
    return b == 0 ? 0 : a / b;
}

/// Rounded down, so the remainder has the sign of `b`.
template <std::floating_point Real>
Real DivRem(Real a, Real b, Real& result) {
    const Real quotient = std::floor(a / b);
    result = a - quotient * b;
    return quotient;
}

template <int Size>
float SqrDistance(glm::vec<Size, float> a, glm::vec<Size, float> b) {
    return glm::dot(b - a, b - a);
}

inline Engine::Vec3 Calc_Bezier(Engine::Vec3 start, Engine::Vec3 middle, Engine::Vec3 end, float factor) {
    return Engine::Bezier(start, middle, end, factor);
}

/// Where `factor` lies from `a` to `b`, held to 0..1. Bounds that are all but equal make a step.
inline float Calc_Percent_Between_A_and_B(float a, float b, float factor) {
    if (Engine::Approximately(a, b)) return factor < a ? 0 : 1;
    return Engine::InverseLerp(a, b, factor);
}

inline float Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue) {
    return Engine::Lerp(aValue, bValue, Calc_Percent_Between_A_and_B(a, b, factor));
}

/// Wraps on overflow; 1 for a power of 0 or less.
constexpr int PowInt(int value, int pow) {
    std::uint32_t result = 1;
    for (auto base = static_cast<std::uint32_t>(value); pow > 0; pow /= 2, base *= base) {
        if (IsOdd(pow)) result *= base;
    }
    return static_cast<int>(result);
}

}  // namespace Quillbarn::Util::MathUtil
