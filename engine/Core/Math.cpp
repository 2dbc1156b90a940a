/*
 * Computes scalar, vector and rotation arithmetic without keeping any state. Zero lengths and
 * equal ends are caught before they become divisors. Conversions to integers meet in Saturate,
 * normalizing in UnitOrZero and blending of rotations in SlerpUnclamped; the rotation code expects
 * unit quaternions.
 */
#include "engine/Core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

constexpr float ShortestDirection = 1e-5f;

// Casting a double that the integer cannot hold is undefined behaviour, so such values are
// answered before the cast.
template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    // The largest 64-bit integer becomes 2^63 as a double, one too many to cast, hence >= and not
    // >.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

template <class Vector>
Vector UnitOrZero(Vector v) {
    const float length = glm::length(v);
    return length > ShortestDirection ? v / length : Vector(0);
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    // Repeat(-30, 360) takes floor(-0.083) = -1 and gives 330. The clamp catches rounding; a tiny
    // negative value can still come out as `length` itself.
    return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.f, length) : 0;
}

// From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340, which becomes
// -20.
float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for 0 matters when `maxStep` is negative: the second test then fails and the
    // division would be by zero.
    return distance == 0 || distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

bool Approximately(float a, float b) {
    // The tolerance is relative, so nothing but 0 itself is approximately 0.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

int TruncateToInt(double value) {
    return Saturate<int>(value);
}

std::int64_t TruncateToLong(double value) {
    return Saturate<std::int64_t>(value);
}

int RoundToInt(double value) {
    // Relies on the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return Saturate<int>(std::nearbyint(value));
}

int FloorToInt(double value) {
    return Saturate<int>(std::floor(value));
}

int CeilToInt(double value) {
    return Saturate<int>(std::ceil(value));
}

int SaturateToInt(std::int64_t value) {
    // Doubles hold every int exactly; only values far outside that range get rounded, and those
    // saturate anyway.
    return Saturate<int>(static_cast<double>(value));
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}

Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}

float Angle(Vec3 a, Vec3 b) {
    // Needs no unit vectors and stays accurate near 0 and 180, where an arc cosine would not. A
    // dot of -0 would turn the angle of a zero vector into 180.
    return Degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.f));  // adding 0 drops a zero's sign
}

float HeadingOf(Vec3 direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}

Quat FromEuler(Vec3 degrees) {
    return FromHeading(degrees.y) * glm::angleAxis(Radians(degrees.x), Axis::Right) *
           glm::angleAxis(Radians(degrees.z), Axis::Forward);
}

// Reads the angles from where the axes land: m[2] is the turned forward axis, and `level` is its
// length along the ground. As that is never negative, pitch stays within 90 degrees of level: a
// pitch of 100 comes back as 80, with heading and roll turned by 180.
Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    const float pitch = std::atan2(-m[2].y, level);
    // Looking straight up or down, heading and roll turn about one axis: the heading takes all of it.
    const bool vertical = level < 1e-4f;
    const float heading = vertical ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z);
    const float roll = vertical ? 0 : std::atan2(m[0].y, m[1].y);
    // Rounding can leave an angle just below 0, which would wrap to almost 360, so tiny ones
    // become 0.
    const auto wrap = [](float radians) { return std::abs(radians) < 1e-6f ? 0 : Repeat(Degrees(radians), 360); };
    return {wrap(pitch), wrap(heading), wrap(roll)};
}

Quat FromHeading(float degrees) {
    return glm::angleAxis(Radians(degrees), Axis::Up);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to `forward` or zero, so another right axis is chosen: the part of Right at
    // a right angle to z, or, when z lies too near Right for that, one made from Up.
    if (x == Vec3(0)) x = Normalized(std::abs(z.x) < 0.9f ? Axis::Right - z * z.x : glm::cross(Axis::Up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Inverse(Quat rotation) {
    // The conjugate is the inverse only for a unit quaternion.
    return glm::conjugate(rotation);
}

Quat SlerpUnclamped(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same rotation; a negative dot means this pair would go
    // the long way round.
    if (glm::dot(from, to) < 0) to = -to;
    // Almost equal rotations are blended linearly, since slerp would divide by a sine near zero.
    if (glm::dot(from, to) > 0.9999f) return glm::normalize(from * (1 - t) + to * t);
    return glm::normalize(glm::slerp(from, to, t));
}

Quat Slerp(Quat from, Quat to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a step of 30, `t` is 1/3. A negative step is clamped to 0 and
    // stays at `from`.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion holds half the angle, hence the 2; the absolute w picks the short way, so the
    // result lies in 0..180.
    return Degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Scaling the columns, not the rows, stretches along the object's own axes before the turn.
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Engine
