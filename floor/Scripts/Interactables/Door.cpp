/*
 * Counts the characters in the doorway and swings the leaf when the first enters and the last
 * leaves.
 */
#include "floor/Scripts/Interactables/Door.h"

#include <algorithm>

#include "engine/Animation/Tween.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Physics/Collider.h"
#include "game/Controllers/PlayerController.h"
#include "game/Environmental/DoorTrigger.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(Door)

void Door::OnTriggerEnter(Collider& other) {
    // The component check comes first, so other colliders are not counted.
    if (other.GetComponent<DoorTrigger>() && ++count == 1) OpenDoor(other.Object());
}

void Door::OnTriggerExit(Collider& other) {
    if (!other.GetComponent<DoorTrigger>()) return;
    // Stays at 0 if an exit comes without its entry.
    count = std::max(count - 1, 0);
    if (count == 0) CloseDoor();
}

void Door::OpenDoor(const Engine::Object& interactor) {
    if (audioSource && interactor.GetComponent<PlayerController>()) audioSource->Play();
    // Positive when the character stands on the side the door faces, which picks the sign of the
    // angle.
    const bool isInFront = dot(interactor.Position() - Object().Position(), Object().Forward()) >= 0;
    // Ends a closing swing that would pull against this one.
    Tweens::Kill(doorTransform);
    Tweens::RotateLocal(*doorTransform, isInFront ? openAngle : -openAngle, openDuration);
}

void Door::CloseDoor() {
    Tweens::Kill(doorTransform);
    Tweens::RotateLocal(*doorTransform, Vec3(0), closeDuration).SetEase(Ease::OutBounce);
}

}  // namespace Pebblewick::Tinderfall
