#pragma once

#include "floor/Scripts/Unlockables/Workstation.h"

namespace Pebblewick::Tinderfall {

class ObjectPile;
class ObjectStack;

/// Packs food, four to a box, for the drive-thru.
class PackingTable : public Workstation {
public:
    /// Whether it has food, and room for another package.
    bool HasWork() const override;

private:
    static constexpr int MaxFoodInPackage = 4;

    void UpdateStats() override;
    void OnFrame() override { HandlePacking(); }

    void HandlePacking();
    Engine::Routine Pack(Engine::Ref<Engine::Object> food);
    Engine::Routine FinishPacking();

    Engine::Ref<Engine::Object> packageBox;  // its children are the slots
    Engine::Ref<ObjectStack> foodStack;
    Engine::Ref<ObjectPile> packagePile;
    ENGINE_FIELDS(PackingTable, Workstation, packageBox, foodStack, packagePile)

    float packingInterval = 0;
    int packingCapacity = 0;
    float packingTimer = 0;
    int packingProgress = 0;  // filled slots
};

}  // namespace Pebblewick::Tinderfall
