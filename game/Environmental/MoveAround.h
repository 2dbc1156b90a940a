#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class Animator;
class NavAgent;
}  // namespace Engine

/// A small animal without a home, which drifts from wherever it stands.
class MoveAround : public Engine::Component {
private:
    void OnCreate() override;
    void OnFrame() override;

    Engine::Ref<Engine::NavAgent> agent;     // by default its own
    Engine::Ref<Engine::Animator> animator;  // optional: it is told the "Speed"
    float patrolInterval = 3;                // seconds until it first sets off
    ENGINE_FIELDS(MoveAround, Component, agent, animator, patrolInterval)

    float patrolTimer = 0;
};
