/*
 * Passes items from a pile to a worker's stack and plays the sound that suits their type.
 */
#include "floor/Scripts/Interactables/ObjectPile.h"

#include "floor/Scripts/Core/AudioManager.h"
#include "floor/Scripts/Core/RestaurantManager.h"
#include "floor/Scripts/Core/WobblingStackEx.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(ObjectPile)

void ObjectPile::OnFirstFrame() {
    // Read on the first frame, because the manager sets its instance in OnCreate.
    spacing.y = RestaurantManager::Instance()->GetStackOffset(stackType);
}

void ObjectPile::RemoveAndStackObject(WobblingStackEx& stack) {
    // An item leaves the pile before its toss begins.
    stack.AddToStack(RemoveObject(), stackType);
}

void ObjectPile::PlayObjectSound() const {
    using enum Tinderfall::StackType;
    if (stackType != None) AudioManager::Instance()->PlaySFX(stackType == Trash ? AudioID::Trash : AudioID::Pop);
}

}  // namespace Pebblewick::Tinderfall
