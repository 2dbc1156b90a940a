/*
 * Switches the linked object on when the player enters and off when the player leaves.
 */
#include "floor/Scripts/Interactables/Activator.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(Activator)

void Activator::OnPlayerEnter() {
    linkedObject->SetActive(true);
}

void Activator::OnPlayerExit() {
    linkedObject->SetActive(false);
}

}  // namespace Pebblewick::Tinderfall
