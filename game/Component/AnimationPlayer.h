#pragma once

#include <string>

#include "engine/Scene/Component.h"

namespace Engine {
class Animator;
}

/// Keeps a station's worker in one looping animation, and plays its gathering move on request.
class AnimationPlayer : public Engine::Component {
public:
    /// Does nothing until the worker is hired.
    void OnGather();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    std::string animStringKey;  // the flag to switch on, if any
    ENGINE_FIELDS(AnimationPlayer, Component, animStringKey)

    Engine::Ref<Engine::Animator> animator;
};
