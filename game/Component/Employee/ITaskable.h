#pragma once

#include "engine/Core/Enum.h"
#include "engine/Core/Math.h"
#include "engine/Core/Ref.h"

class EmployeeController;

/// A roaming employee works the tasks of one type and delivers to Store or, with animals, to AnimalStore.
enum class TaskType { Farm, Animal, DeliveryMeat, Store, AnimalStore, DeliveryFish, DropItem };
ENGINE_ENUM(TaskType, Farm, Animal, DeliveryMeat, Store, AnimalStore, DeliveryFish, DropItem)

/// Something that employees work. It registers with EmployeeManager::AddTask when it is created.
class ITaskable {
public:
    virtual bool CanWork() const = 0;
    virtual ::TaskType TaskType() const = 0;
    virtual Engine::Vec3 Position() const = 0;
    /// Who has taken it. A task that any number can share keeps nobody.
    virtual Engine::Ref<EmployeeController> LastEmployee() const { return nullptr; }
    virtual void SetLastEmployee(Engine::Ref<EmployeeController> /*employee*/) {}
    /// One step of work: called in every frame at a task, and once for each item at a place of delivery.
    virtual void ExecuteTask(EmployeeController& employee) = 0;

protected:
    virtual ~ITaskable() = default;
};
