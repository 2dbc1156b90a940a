/*
 * Adds to the food machine two sets of moving props and shows one of them by level.
 */
#include "floor/Scripts/Unlockables/BurgerMachine.h"

#include "floor/Scripts/Animations/FlippingObject.h"
#include "floor/Scripts/Animations/MovingObject.h"
#include "floor/Scripts/Interactables/ObjectPile.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(BurgerMachine)

void BurgerMachine::OnCreate() {
    FoodMachine::OnCreate();
    // The base call has just switched this object off, so Collect has to look among inactive
    // children too.
    Collect(flippingPatties);
    Collect(movingBurgers);
}

void BurgerMachine::UpdateStats() {
    FoodMachine::UpdateStats();
    Show(flippingPatties, UnlockLevel() < 3);
    Show(movingBurgers, UnlockLevel() >= 3);
}

}  // namespace Pebblewick::Tinderfall
