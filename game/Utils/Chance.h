#pragma once

#include "engine/Core/Random.h"

/// One catch or cut in twenty is golden.
inline bool DrawGold() {
    return Engine::Random().Value() >= 0.95f;
}

/// A point of the level disc around `center`, each as likely as any other.
inline Engine::Vec3 RandomPointAround(Engine::Vec3 center, float radius) {
    const Engine::Vec2 offset = Engine::Random().InsideUnitCircle() * radius;
    return center + Engine::Vec3(offset.x, 0, offset.y);
}

/// One of the things in a list of Refs that `suits`, each as likely as any other; empty when none does.
template <class List, class Test>
typename List::value_type PickAmong(const List& list, Test suits) {
    typename List::value_type picked;
    for (int seen = 0; const auto& entry : list) {
        if (suits(*entry) && Engine::Random().Below(++seen) == 0) picked = entry;
    }
    return picked;
}
