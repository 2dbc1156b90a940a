#pragma once

#include "game/Component/Employee/ITaskable.h"
#include "game/Interactables/Interactable.h"

class GatheredStack;
class GatheredStackItem;

/// A station's output, from which the player and employees fill their columns.
class IngredientPile : public Interactable, public ITaskable {
public:
    int Count() const;
    /// Throws when empty.
    const GatheredStackItem& TopItem() const;
    void AddMeat(GatheredStackItem& item);
    /// Moves the top item, if there is one, onto the column.
    void HarvestMeat(GatheredStack& column);

    bool CanWork() const override { return Object().IsActiveInScene() && Count() > 0; }
    ::TaskType TaskType() const override { return taskType; }
    Engine::Vec3 Position() const override { return Object().Position(); }
    void ExecuteTask(EmployeeController& employee) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    Engine::Ref<GatheredStack> harvestStack;
    float stackInterval = 0.1f;  // seconds between two items for the player; an employee takes twice as long
    ::TaskType taskType = ::TaskType::DeliveryMeat;
    ENGINE_FIELDS(IngredientPile, Interactable, harvestStack, stackInterval, taskType)

    float stackTimer = 0;
    float employeeStackTimer = 0;
};
