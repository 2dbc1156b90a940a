#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class Animator;
}

/// Leaps out of the water now and then.
class BigFish : public Engine::Component {
private:
    void OnFirstFrame() override;
    Engine::Routine KeepJumping();

    Engine::Ref<Engine::Animator> animator;
    ENGINE_FIELDS(BigFish, Component, animator)
};
