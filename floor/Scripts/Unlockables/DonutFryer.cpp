#include "floor/Scripts/Unlockables/DonutFryer.h"

#include "floor/Scripts/Animations/FlippingObject.h"
#include "floor/Scripts/Animations/MovingObject.h"
#include "floor/Scripts/Animations/TravelingObject.h"
#include "floor/Scripts/Interactables/ObjectPile.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(DonutFryer)

void DonutFryer::UpdateStats() {
    FoodMachine::UpdateStats();
    ShowProps<FlippingObject>(UnlockLevel() == 1);
    ShowProps<TravelingObject>(UnlockLevel() == 2);
    ShowProps<MovingObject>(UnlockLevel() == 3);
}

}  // namespace Pebblewick::Tinderfall
