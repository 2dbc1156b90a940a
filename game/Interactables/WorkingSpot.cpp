/*
 * Raises an event after the base zone has handled each entry or exit.
 */
#include "game/Interactables/WorkingSpot.h"

ENGINE_COMPONENT(WorkingSpot)

void WorkingSpot::OnPlayerEnter() {
    MarkedZone::OnPlayerEnter();
    PlayerEntered.Raise();
}

void WorkingSpot::OnPlayerExit() {
    MarkedZone::OnPlayerExit();
    PlayerExited.Raise();
}
