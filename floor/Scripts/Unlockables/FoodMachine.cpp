/*
 * Adds pooled food to a pile at a pace and up to a limit that both follow the unlock level.
 */
#include "floor/Scripts/Unlockables/FoodMachine.h"

#include "floor/Scripts/Core/PoolManagerEx.h"
#include "floor/Scripts/Interactables/ObjectPile.h"
#include "game/Utils/Countdown.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(FoodMachine)

void FoodMachine::UpdateStats() {
    // With the default values, level 3 makes an item every 0.5 seconds, up to 18 on the pile.
    productionInterval = baseInterval / static_cast<float>(UnlockLevel());
    productionCapacity = UnlockLevel() * baseCapacity;
}

void FoodMachine::OnFrame() {
    // The count is tested first, so the timer stands still while the pile is full.
    if (foodPile->Count() < productionCapacity && CountUp(productionTimer, productionInterval)) {
        foodPile->AddObject(*PoolManagerEx::Instance()->SpawnObject("Food"));
    }
}

}  // namespace Pebblewick::Tinderfall
