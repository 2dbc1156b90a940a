/*
 * Drives a roaming employee through a loop of states, one handler per frame. Searching claims a
 * task and leads to working; working leads to storing once the load is full, or back to searching
 * when the task is gone or has no work. Storing goes on until nothing is carried. A search that
 * finds nothing for a while also turns to storing if there is something to deliver.
 */
#include "game/Component/Employee/TaskHandler.h"

#include "game/Component/Stack/AnimalStack.h"
#include "game/Component/Stack/GatheredStack.h"
#include "game/Controllers/EmployeeController.h"
#include "game/Managers/EmployeeManager.h"
#include "game/Utils/Countdown.h"

using namespace Engine;

ENGINE_COMPONENT(TaskHandler)

void TaskHandler::OnCreate() {
    controller = RequireComponent<EmployeeController>();
}

void TaskHandler::OnFrame() {
    switch (activityType) {
        case ActivityType::FindTask: return FindTask();
        case ActivityType::Working: return Work();
        case ActivityType::Store: return Store();
        case ActivityType::Sleeping: return;
    }
}

void TaskHandler::Sleeping() {
    prevActivityType = std::exchange(activityType, ActivityType::Sleeping);
}

void TaskHandler::FindTask() {
    constexpr float Patience = 3;  // seconds, after which a part load is delivered
    // The old claim is dropped before the new one is made. The other way round, a search that
    // gives the same task again would leave it unclaimed.
    if (currentTask) currentTask->SetLastEmployee(nullptr);
    currentTask = EmployeeManager::Instance()->GetTask(taskType, Object().Position(), *controller);
    if (currentTask) {
        currentTask->SetLastEmployee(controller);
        noTargetPassed = 0;
        activityType = ActivityType::Working;
        return;
    }
    if (noTargetPassed > Patience && IsCarrying()) {
        noTargetPassed = 0;
        activityType = ActivityType::Store;
    }
    noTargetPassed += Time::Delta();
}

void TaskHandler::Work() {
    if (!currentTask) return LeaveTask(ActivityType::FindTask);
    ApproachTask();
    if (!currentTask->CanWork()) return LeaveTask(ActivityType::FindTask);
    if (!controller->HasArrived()) return;

    const Vec3 position = Object().Position();
    Object().LookAt(position + Flat(currentTask->Position() - position));
    // Taken before the step, so the step that fills the stack does not itself send the worker off.
    const bool wasFull = controller->IsFullStack();
    currentTask->ExecuteTask(*controller);
    if (wasFull) LeaveTask(ActivityType::Store);
}

void TaskHandler::Store() {
    const TaskType delivery = taskType == TaskType::Animal ? TaskType::AnimalStore : TaskType::Store;
    currentTask = EmployeeManager::Instance()->GetTask(delivery, Object().Position(), *controller);
    // With no place to deliver to, the worker keeps its load and asks again in the next frame.
    if (!currentTask) return;
    ApproachTask();
    // The timer is left alone on the way and runs only after arrival.
    if (!controller->HasArrived() || !CountDown(storeTimer, storeInterval)) return;
    currentTask->ExecuteTask(*controller);
    if (!IsCarrying()) activityType = ActivityType::FindTask;
}

void TaskHandler::ApproachTask() {
    constexpr float StopShort = 0.3f;
    const Vec3 task = currentTask->Position();
    // The target lies on the line to the task: from 5 away, the worker is sent 4.7.
    controller->MoveToPosition(task - Normalized(task - Object().Position()) * StopShort);
}

void TaskHandler::LeaveTask(ActivityType next) {
    // A crop ends this only for the worker who gets it out.
    controller->Animator().SetBool("Harvesting", false);
    activityType = next;
}

bool TaskHandler::IsCarrying() const {
    return controller->Stack().Count() > 0 || controller->AnimalStack().Count() > 0;
}
