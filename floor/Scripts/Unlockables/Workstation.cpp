/*
 * Hands a station over from the player's working spot to its own worker.
 */
#include "floor/Scripts/Unlockables/Workstation.h"

#include "floor/Scripts/Interactables/WorkingSpot.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

void Workstation::Unlock(bool animate) {
    // Goes first: the base holds the level that IsStaffed reads.
    Unlockable::Unlock(animate);
    worker->SetActive(IsStaffed());
    workingSpot->Object().SetActive(!IsStaffed());
}

bool Workstation::HasWorker() const {
    return IsStaffed() || workingSpot->HasWorker();
}

}  // namespace Pebblewick::Tinderfall
