/*
 * Lets one zone at a time hold the player, by way of the manager's shared entered field.
 */
#include "game/Interactables/Interactable.h"

#include "engine/Physics/Collider.h"
#include "game/Controllers/PlayerController.h"
#include "game/Managers/InteractableManager.h"

using namespace Engine;

namespace {

PlayerController* PlayerOf(const Collider& collider) {
    return collider.Object().Tag() == "Player" ? collider.GetComponent<PlayerController>() : nullptr;
}

}  // namespace

void Interactable::OnEnable() {
    manager = InteractableManager::Instance();
}

void Interactable::OnDisable() {
    Vacate();
}

// Asked on every contact, not just the first, so that a zone passed over earlier gets its turn
// once the other is vacated.
void Interactable::OnTriggerStay(Collider& other) {
    if (!manager || manager->entered) return;
    PlayerController* visitor = PlayerOf(other);
    if (!visitor) return;
    player = visitor;
    manager->entered = this;
    OnPlayerEnter();
}

void Interactable::OnTriggerExit(Collider& other) {
    if (!player || player != PlayerOf(other)) return;
    // The place is freed first, but the player is cleared only after OnPlayerExit, since overrides
    // still use Player().
    Vacate();
    OnPlayerExit();
    player = nullptr;
}

void Interactable::Vacate() {
    if (manager && manager->ContactStatus(*this)) manager->entered = nullptr;
}
