#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class Animator;
class NavAgent;
}  // namespace Engine

class StrayZone;

/// Wanders within a zone while its model bobs up and down. A part that is missing is logged and done without.
class Strayer : public Engine::Component {
private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void Bob() const;

    Engine::Ref<StrayZone> zone;
    float wanderTimer = 5;  // seconds between two destinations
    float yUp = 1.3f;
    float yDown = 0.5f;
    float verticalSpeed = 1;  // radians per second
    Engine::Ref<Engine::Object> targetVisual;
    ENGINE_FIELDS(Strayer, Component, zone, wanderTimer, yUp, yDown, verticalSpeed, targetVisual)

    Engine::Ref<Engine::NavAgent> agent;
    Engine::Ref<Engine::Animator> animator;
    float verticalPhaseOffset = 0;
    float timer = 0;
};
