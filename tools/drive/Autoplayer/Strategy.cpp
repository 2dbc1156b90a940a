/*
 * Picks a strategy by which manager has an instance. GameManager is asked first, so a scene with
 * both managers is played as a street.
 */
#include "tools/drive/Autoplayer/Strategy.h"

#include "floor/Scripts/Core/RestaurantManager.h"
#include "game/Managers/GameManager.h"
#include "tools/drive/Autoplayer/Floor/FloorStrategy.h"
#include "tools/drive/Autoplayer/Street/StreetStrategy.h"

namespace Drive {

std::unique_ptr<Strategy> Strategy::ForScene() {
    if (GameManager::Instance()) return std::make_unique<StreetStrategy>();
    if (Pebblewick::Tinderfall::RestaurantManager::Instance()) return std::make_unique<FloorStrategy>();
    return nullptr;
}

}  // namespace Drive
