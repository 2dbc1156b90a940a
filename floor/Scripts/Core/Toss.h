#pragma once

#include "engine/Animation/Tween.h"

namespace Pebblewick::Tinderfall {

/// How high food, trash and packages fly between two places.
inline constexpr float TossHeight = 5;
/// Seconds in the air: onto a stack, and out of the floor's hands.
inline constexpr float ShortToss = 0.3f;
inline constexpr float LongToss = 0.5f;

inline Engine::Tween Toss(Engine::Object& item, Engine::Vec3 target, float seconds) {
    return Engine::Tweens::Jump(item, target, TossHeight, 1, seconds);
}

}  // namespace Pebblewick::Tinderfall
