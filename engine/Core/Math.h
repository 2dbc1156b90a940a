#pragma once

#include <cstdint>

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

// Space is in metres and degrees: x right, y up, z away from the camera. Heading 0 is +z and 90 is +x.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979323846f;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}

/// Not-a-number gives 0.
constexpr float Clamp01(float value) {
    return value > 1 ? 1 : value > 0 ? value : 0;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// `t` is held to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, held to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// Wraps into 0..length; 0 when the length is not positive.
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Equal but for rounding.
bool Approximately(float a, float b);

// Conversions to integers saturate, and not-a-number gives 0.
int TruncateToInt(double value);
std::int64_t TruncateToLong(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int SaturateToInt(std::int64_t value);

inline float LengthSquared(Vec3 v) {
    return glm::dot(v, v);
}

/// The vector laid on the ground.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
/// The unsigned angle between two directions; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);
float HeadingOf(Vec3 direction);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat FromHeading(float degrees);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z to `forward`; the identity for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat Inverse(Quat rotation);
/// Takes the short way round; `t` may overshoot.
Quat SlerpUnclamped(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);

/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace Engine
