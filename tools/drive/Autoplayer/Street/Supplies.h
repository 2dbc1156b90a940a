#pragma once

#include <functional>
#include <vector>

#include "game/Common/IngredientType.h"
#include "tools/drive/Autoplayer/Pilot.h"

class IngredientPile;

namespace Drive {

/// A place where the player can get an ingredient now.
struct Supply {
    IngredientType kind;
    Engine::Ref<Engine::Object> place;
    int items;  ///< The most that one visit gives.
    float secondsPerItem;
    /// Goes there and fills the player's column as far as it can.
    std::function<void(Pilot&)> gather;
};

std::vector<Supply> FindSupplies(const Pilot& pilot);

/// Picks up the loose items within `radius` of the player until its column is full.
void PickUpAround(Pilot& pilot, float radius);
/// Goes to the pile and takes from it until it is empty or the column is full.
void TakeFromPile(Pilot& pilot, IngredientPile& pile);

}  // namespace Drive
