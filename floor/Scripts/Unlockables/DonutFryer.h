#pragma once

#include "floor/Scripts/Unlockables/FoodMachine.h"

namespace Pebblewick::Tinderfall {

/// Flips doughnuts in its oil, floats them along it at level 2, and turns them out on a belt at level 3.
class DonutFryer : public FoodMachine {
private:
    void UpdateStats() override;
};

}  // namespace Pebblewick::Tinderfall
