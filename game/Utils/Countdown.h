#pragma once

#include "engine/Core/Time.h"

/// Takes this frame's time off `timer`. When that runs out, sets it to `interval` and gives true.
inline bool CountDown(float& timer, float interval) {
    timer -= Engine::Time::Delta();
    if (timer >= 0) return false;
    timer = interval;
    return true;
}

/// Adds this frame's time to `timer`. When that reaches `interval`, sets it to 0 and gives true.
inline bool CountUp(float& timer, float interval) {
    timer += Engine::Time::Delta();
    if (timer < interval) return false;
    timer = 0;
    return true;
}
