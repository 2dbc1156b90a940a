#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class Animator;
class AudioSource;
}  // namespace Engine

class EnemySpawner;

/// Hunts without the player: it lures an animal of its ground now and then, kills whichever steps in, and arms itself
/// again.
class Trap : public Engine::Component {
public:
    /// Lures the nearest free animal, and tells whether there was one.
    bool AnimalControl();

private:
    void OnFrame() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    Engine::Routine Rearm();

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<EnemySpawner> enemySpawner;
    float resetInterval = 5;  // seconds
    float lureInterval = 60;
    Engine::Ref<Engine::Collider> sphereCollider;  // a trigger on this object
    Engine::Ref<Engine::AudioSource> audioSource;
    ENGINE_FIELDS(Trap, Component, animator, enemySpawner, resetInterval, lureInterval, sphereCollider, audioSource)

    float resetTimer = 0;
    float lureTimer = 0;
    bool isCooldown = false;
};
