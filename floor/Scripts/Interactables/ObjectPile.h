#pragma once

#include "floor/Scripts/Core/StackType.h"
#include "game/Interactables/ObjectPile.h"

namespace Pebblewick::Tinderfall {

class WobblingStackEx;

/// A pile of food, trash or packages, from which workers load.
class ObjectPile : public ::ObjectPile {
public:
    Tinderfall::StackType StackType() const { return stackType; }
    /// Throws when the pile is empty.
    void RemoveAndStackObject(WobblingStackEx& stack);
    void PlayObjectSound() const;

private:
    void OnFirstFrame() override;

    Tinderfall::StackType stackType = Tinderfall::StackType::None;
    ENGINE_FIELDS(ObjectPile, ::ObjectPile, stackType)
};

}  // namespace Pebblewick::Tinderfall
