#pragma once

#include <cstdint>

#include "engine/Core/Math.h"

namespace Engine {

/// A small generator (SplitMix64) whose draws are the same on every machine. All draws are uniform.
class Generator {
public:
    explicit Generator(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    /// From 0 up to, but not including, 1.
    float Value();
    float Range(float from, float to);
    /// Both ends included; `from` when `to` lies below it.
    int Between(int from, int to);
    /// From 0 to count - 1; 0 when there is nothing to choose from.
    int Below(int count);
    Vec2 OnUnitCircle();
    Vec2 InsideUnitCircle();

    /// Throws for an empty list.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list.at(Below(static_cast<int>(list.size())));
    }

private:
    std::uint64_t state;
};

/// The game's one seeded generator, for the main thread. What happens only while drawing uses a Generator of its own.
Generator& Random();

}  // namespace Engine
