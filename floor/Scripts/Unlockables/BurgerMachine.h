#pragma once

#include "floor/Scripts/Unlockables/FoodMachine.h"

namespace Pebblewick::Tinderfall {

/// Flips patties on a griddle, and from level 3 turns out burgers on a belt.
class BurgerMachine : public FoodMachine {
private:
    void UpdateStats() override;
};

}  // namespace Pebblewick::Tinderfall
