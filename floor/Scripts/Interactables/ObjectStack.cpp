/*
 * Holds a station's column of items, adding and removing at the top, and ticks while the player is
 * there.
 */
#include "floor/Scripts/Interactables/ObjectStack.h"

#include "floor/Scripts/Core/AudioManager.h"
#include "floor/Scripts/Core/RestaurantManager.h"
#include "floor/Scripts/Core/Toss.h"
#include "game/Utils/Countdown.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(ObjectStack)

void ObjectStack::OnFrame() {
    if (CountUp(stackTimer, stackInterval) && Player() && !IsFull()) AudioManager::Instance()->PlaySFX(AudioID::Pop);
}

void ObjectStack::AddToStack(Engine::Object& object) {
    const float stackOffset = RestaurantManager::Instance()->GetStackOffset(stackType);
    // Uses the count before adding: the third item aims two offsets up.
    Toss(object, Object().Position() + Axis::Up * (stackOffset * static_cast<float>(Count())), ShortToss);
    // Listed at once, before it lands, so Count() includes items in the air.
    objects.emplace_back(object);
}

Object& ObjectStack::RemoveFromStack() {
    Engine::Object& top = *objects.at(objects.size() - 1);
    objects.pop_back();
    // Otherwise a toss still running would drag the item back.
    Tweens::Kill(top);
    return top;
}

}  // namespace Pebblewick::Tinderfall
