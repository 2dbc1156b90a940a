#pragma once

#include <vector>

#include "floor/Scripts/Unlockables/Unlockable.h"

namespace Pebblewick::Tinderfall {

class ObjectPile;

/// Makes food onto its pile, faster and further with each level.
class FoodMachine : public Unlockable {
protected:
    /// An override calls this.
    void UpdateStats() override;

    template <class Prop>
    using Props = std::vector<Engine::Ref<Prop>>;

    template <class Prop>
    void Collect(Props<Prop>& props) const {
        props = Object().GetComponentsInChildren<Prop>(Engine::Search::IncludeInactive);
    }

    template <class Prop>
    static void Show(const Props<Prop>& props, bool shown) {
        for (const auto& prop : props) prop->Object().SetActive(shown);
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
