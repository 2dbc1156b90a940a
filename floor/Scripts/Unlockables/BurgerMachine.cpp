#include "floor/Scripts/Unlockables/BurgerMachine.h"

#include "floor/Scripts/Animations/FlippingObject.h"
#include "floor/Scripts/Animations/MovingObject.h"
#include "floor/Scripts/Interactables/ObjectPile.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(BurgerMachine)

void BurgerMachine::UpdateStats() {
    FoodMachine::UpdateStats();
    ShowProps<FlippingObject>(UnlockLevel() < 3);
    ShowProps<MovingObject>(UnlockLevel() >= 3);
}

}  // namespace Pebblewick::Tinderfall
