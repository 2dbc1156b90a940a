#pragma once

#include "floor/Scripts/Unlockables/FoodMachine.h"

namespace Pebblewick::Tinderfall {

class FlippingObject;
class MovingObject;

/// Flips patties on a griddle, and from level 3 turns out burgers on a belt.
class BurgerMachine : public FoodMachine {
private:
    void OnCreate() override;
    void UpdateStats() override;

    Props<FlippingObject> flippingPatties;
    Props<MovingObject> movingBurgers;
};

}  // namespace Pebblewick::Tinderfall
