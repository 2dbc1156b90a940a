#pragma once

#include "floor/Scripts/Unlockables/Unlockable.h"

namespace Pebblewick::Tinderfall {

class ObjectPile;

/// Makes food onto its pile, faster and further with each level.
class FoodMachine : public Unlockable {
protected:
    /// An override calls this.
    void UpdateStats() override;

    /// Shows or hides every `Prop` among its children.
    template <class Prop>
    void ShowProps(bool shown) const {
        for (const auto& prop : Object().GetComponentsInChildren<Prop>(Engine::Search::IncludeInactive)) {
            prop->Object().SetActive(shown);
        }
    }

private:
    void OnFrame() override;

    float baseInterval = 1.5f;  // seconds for an item at level 1
    int baseCapacity = 6;       // items on the pile for each level
    Engine::Ref<ObjectPile> foodPile;
    ENGINE_FIELDS(FoodMachine, Unlockable, baseInterval, baseCapacity, foodPile)

    float productionInterval = 0;
    int productionCapacity = 0;
    float productionTimer = 0;
};

}  // namespace Pebblewick::Tinderfall
