#pragma once

#include "engine/Scene/Component.h"

/// Draws the eye to an element: it bobs about its place, turns, or both.
class IdleMotion : public Engine::Component {
private:
    void OnFrame() override;

    Engine::Vec2 bob{0.f};  ///< The furthest that it strays, in canvas units.
    float period = 0.8f;    ///< Seconds to a bob.
    float spin = 0;         ///< Degrees a second.
    ENGINE_FIELDS(IdleMotion, Component, bob, period, spin)

    Engine::Vec2 shift{0.f};
};
