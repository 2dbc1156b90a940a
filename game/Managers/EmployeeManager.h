#pragma once

#include <vector>

#include "engine/Scene/Operation.h"
#include "game/Common/SingletonBase.h"
#include "game/Component/Employee/ITaskable.h"

/// Hands the map's tasks to its employees, and lets one of a large staff doze off now and then.
class EmployeeManager : public SingletonBase<EmployeeManager> {
public:
    void AddEmployee(EmployeeController& employee);
    /// `task` is a component.
    void AddTask(ITaskable& task);
    /// The nearest workable task of that type, or null. One that another employee has taken comes last, and the
    /// distance from the employee's rival counts in a task's favour.
    ITaskable* GetTask(TaskType type, Engine::Vec3 position, const EmployeeController& employee) const;

    /// Starts the wait for the next sleeper.
    void StartSleepEmployeeTimer();
    /// The last to fall asleep, who may be awake again.
    const Engine::Ref<EmployeeController>& SleepEmployee() const { return sleepEmployee; }
    void OnClickShowSleepingEmployee();

private:
    void OnFirstFrame() override;
    Engine::Routine SleepCycle();

    Engine::Ref<Engine::Object> findEmployeeButton;
    ENGINE_FIELDS(EmployeeManager, Component, findEmployeeButton)
    ENGINE_OPERATIONS(EmployeeManager, Component, OnClickShowSleepingEmployee)

    std::vector<Engine::Ref<EmployeeController>> employeeList;
    std::vector<Engine::Ref<ITaskable>> taskList;
    Engine::Ref<EmployeeController> sleepEmployee;
};
