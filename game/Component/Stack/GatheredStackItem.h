#pragma once

#include "game/Common/IngredientType.h"
#include "game/Component/Employee/ITaskable.h"
#include "game/Component/Stack/StackItem.h"

class GatheredStack;

/// A gathered ingredient on its way to the storage. On the ground, the player picks it up by walking near it and an
/// employee as a task.
class GatheredStackItem : public StackItem, public ITaskable {
public:
    static constexpr float PickUpDistance = 0.8f;

    IngredientType Type() const { return type; }
    /// The units of stock that it is worth.
    int Count() const { return count; }

    /// Lays its look as the item at `place` in a column lies; 0 is the lowest.
    void Nestle(int place);
    /// Throws it from `position` onto the ground nearby.
    void DropItem(Engine::Vec3 position);
    void OnForcedDespawnByLimit();

    bool CanWork() const override { return isGetable; }
    ::TaskType TaskType() const override { return taskType; }
    Engine::Vec3 Position() const override { return Object().Position(); }
    Engine::Ref<EmployeeController> LastEmployee() const override { return lastEmployee; }
    void SetLastEmployee(Engine::Ref<EmployeeController> employee) override { lastEmployee = employee; }
    void ExecuteTask(EmployeeController& employee) override;

private:
    void OnCreate() override;
    Engine::Routine WaitForPlayer();
    void Join(GatheredStack& column);

    IngredientType type = IngredientType::CROP_1;
    int count = 1;
    ::TaskType taskType = ::TaskType::DropItem;
    Engine::Ref<Engine::Object> look;
    ENGINE_FIELDS(GatheredStackItem, StackItem, type, count, taskType, look)

    Engine::Ref<EmployeeController> lastEmployee;
    bool isGetable = false;
};
