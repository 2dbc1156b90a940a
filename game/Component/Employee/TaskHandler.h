#pragma once

#include "engine/Scene/Component.h"
#include "game/Component/Employee/ITaskable.h"

enum class ActivityType { FindTask, Working, Store, Sleeping };
ENGINE_ENUM(ActivityType, FindTask, Working, Store, Sleeping)

/// Makes the employee beside it roam: find a task, work until full, deliver, and again.
class TaskHandler : public Engine::Component {
public:
    ActivityType Activity() const { return activityType; }
    void Sleeping();
    /// Goes on where it fell asleep.
    void WakeUp() { activityType = prevActivityType; }

private:
    void OnCreate() override;
    void OnFrame() override;

    void FindTask();
    void Work();
    void Store();
    void ApproachTask();
    void LeaveTask(ActivityType next);
    bool IsCarrying() const;

    TaskType taskType = TaskType::Farm;
    float storeInterval = 0.2f;  // seconds between two delivered items
    ENGINE_FIELDS(TaskHandler, Component, taskType, storeInterval)

    Engine::Ref<EmployeeController> controller;
    Engine::Ref<ITaskable> currentTask;
    ActivityType activityType = ActivityType::FindTask;
    ActivityType prevActivityType = ActivityType::FindTask;
    float storeTimer = 0;
    float noTargetPassed = 0;  // seconds of finding nothing
};
