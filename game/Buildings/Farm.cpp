/*
 * Puts one copy of the crop at the position of each listed point when the farm is created.
 */
#include "game/Buildings/Farm.h"

#include "engine/Scene/Templates.h"
#include "game/Interactables/CropItem.h"

ENGINE_COMPONENT(Farm)

void Farm::OnCreate() {
    for (const auto& point : spawnPointList)
        Instantiate(*CropPrefab, point->Position(), Engine::FromHeading(0), &Object());
}
