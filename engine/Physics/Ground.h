#pragma once

#include "engine/Core/Bounds.h"

/// Scenes are level: characters and agents walk on whatever solid ends at most a step above y = 0,
/// and around everything taller.
namespace Engine::Ground {

constexpr float MaxStep = 0.25f;

inline bool Includes(const Bounds& solid) {
    return solid.max.y <= MaxStep + 1e-3f;
}

}  // namespace Engine::Ground
