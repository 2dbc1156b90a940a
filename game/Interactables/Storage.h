#pragma once

#include "game/Component/Employee/ITaskable.h"
#include "game/Interactables/MarkedZone.h"

class GatheredStack;

/// Turns carried items into stock, and heals the player.
class Storage : public MarkedZone, public ITaskable {
public:
    /// Stores the column's top item, if it has one.
    void StoreGathered(GatheredStack& column);

    bool CanWork() const override { return Object().IsActiveInScene(); }
    ::TaskType TaskType() const override { return ::TaskType::Store; }
    Engine::Vec3 Position() const override { return Object().Position(); }
    void ExecuteTask(EmployeeController& employee) override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPlayerEnter() override;

    float storageInterval = 0.1f;  // seconds between two of the player's items
    ENGINE_FIELDS(Storage, MarkedZone, storageInterval)

    float passedTime = 0;
};
