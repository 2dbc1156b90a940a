#pragma once

#include "engine/Scene/Component.h"

/// Shows a splash as a fish's clip has it leave the water, and another as it falls back.
class AnimationReceiverFish : public Engine::Component {
public:
    void Up();
    void Down();

private:
    static Engine::Routine Splash(Engine::Ref<Engine::Object> effect);

    Engine::Ref<Engine::Object> upEffect;
    Engine::Ref<Engine::Object> downEffect;
    ENGINE_FIELDS(AnimationReceiverFish, Component, upEffect, downEffect)
    ENGINE_OPERATIONS(AnimationReceiverFish, Component, Up, Down)
};
