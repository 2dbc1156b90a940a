/*
 * Takes a worker's top item and tosses it into the bin, from where it returns to the pool.
 */
#include "floor/Scripts/Interactables/TrashBin.h"

#include "floor/Scripts/Core/AudioManager.h"
#include "floor/Scripts/Core/PoolManagerEx.h"
#include "floor/Scripts/Core/Toss.h"
#include "floor/Scripts/Core/WobblingStackEx.h"
#include "game/Utils/Countdown.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(TrashBin)

void TrashBin::OnFrame() {
    // The cooldown runs only while the player is here, since Player() is tested first.
    if (Player() && CountDown(cooldown, throwInterval)) AudioManager::Instance()->PlaySFX(AudioID::Trash);
}

void TrashBin::ThrowToBin(WobblingStackEx& stack) {
    // Empty when no item has landed on the stack.
    if (const auto trash = stack.RemoveFromStack()) {
        PoolManagerEx::Instance()->ReturnAfterJump(*trash, Object().Position() + Axis::Up, TossHeight, LongToss);
    }
}

}  // namespace Pebblewick::Tinderfall
