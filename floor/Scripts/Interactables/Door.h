#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class AudioSource;
}

namespace Pebblewick::Tinderfall {

/// Swings away from the first character with a DoorTrigger who comes near, and shut behind the last.
class Door : public Engine::Component {
private:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void OpenDoor(const Engine::Object& interactor);
    void CloseDoor();

    Engine::Ref<Engine::Object> doorTransform;  // the leaf
    float openDuration = 0.4f;
    float closeDuration = 0.5f;
    Engine::Ref<Engine::AudioSource> audioSource;  // may be unset; heard only when the player opens the door
    Engine::Vec3 openAngle{0, 90, 0};
    ENGINE_FIELDS(Door, Component, doorTransform, openDuration, closeDuration, audioSource, openAngle)

    int count = 0;  // of those in the doorway
};

}  // namespace Pebblewick::Tinderfall
