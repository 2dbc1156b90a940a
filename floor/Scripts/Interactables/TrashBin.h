#pragma once

#include "game/Interactables/Interactable.h"

namespace Pebblewick::Tinderfall {

class WobblingStackEx;

/// Where workers take the tables' trash. It rustles while the player stands at it.
class TrashBin : public Interactable {
public:
    /// Throws the stack's top item in, if it has one.
    void ThrowToBin(WobblingStackEx& stack);

private:
    void OnFrame() override;

    float throwInterval = 0;  // seconds
    ENGINE_FIELDS(TrashBin, Interactable, throwInterval)

    float cooldown = 0;
};

}  // namespace Pebblewick::Tinderfall
