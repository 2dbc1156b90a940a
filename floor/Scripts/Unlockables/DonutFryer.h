#pragma once

#include "floor/Scripts/Unlockables/FoodMachine.h"

namespace Pebblewick::Tinderfall {

class FlippingObject;
class MovingObject;
class TravelingObject;

/// Flips doughnuts in its oil, floats them along it at level 2, and turns them out on a belt at level 3.
class DonutFryer : public FoodMachine {
private:
    void OnCreate() override;
    void UpdateStats() override;

    Props<FlippingObject> flippingDonuts;
    Props<TravelingObject> travelingDonuts;
    Props<MovingObject> movingDonuts;
};

}  // namespace Pebblewick::Tinderfall
