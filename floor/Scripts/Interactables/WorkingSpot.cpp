/*
 * Colours the indicator green when the player steps on the spot and red when the player steps off.
 */
#include "floor/Scripts/Interactables/WorkingSpot.h"

#include "engine/UI/Graphic.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(WorkingSpot)

void WorkingSpot::OnPlayerEnter() {
    indicatorImage->SetColor({0, 1, 0, 1});
}

void WorkingSpot::OnPlayerExit() {
    indicatorImage->SetColor({1, 0, 0, 1});
}

}  // namespace Pebblewick::Tinderfall
