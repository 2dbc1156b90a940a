/*
 * Adds to the food machine three sets of moving props, one for each level from 1 to 3.
 */
#include "floor/Scripts/Unlockables/DonutFryer.h"

#include "floor/Scripts/Animations/FlippingObject.h"
#include "floor/Scripts/Animations/MovingObject.h"
#include "floor/Scripts/Animations/TravelingObject.h"
#include "floor/Scripts/Interactables/ObjectPile.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(DonutFryer)

void DonutFryer::OnCreate() {
    FoodMachine::OnCreate();
    // The base call switches this object off, and Collect still finds the props because it
    // includes inactive ones.
    Collect(flippingDonuts);
    Collect(travelingDonuts);
    Collect(movingDonuts);
}

void DonutFryer::UpdateStats() {
    FoodMachine::UpdateStats();
    // The tests are exact, so each level from 1 to 3 shows one set and hides the other two.
    Show(flippingDonuts, UnlockLevel() == 1);
    Show(travelingDonuts, UnlockLevel() == 2);
    Show(movingDonuts, UnlockLevel() == 3);
}

}  // namespace Pebblewick::Tinderfall
