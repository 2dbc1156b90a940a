/*
 * Collects employees and tasks as they register, and ranks the tasks afresh at each request. Apart
 * from that, a routine waits for a large enough staff and puts one member to sleep.
 */
#include "game/Managers/EmployeeManager.h"

#include <algorithm>

#include "engine/Core/Random.h"
#include "engine/Core/Waits.h"
#include "game/Controllers/EmployeeController.h"
#include "game/Managers/CameraManager.h"
#include "game/Managers/GameManager.h"

using namespace Engine;

ENGINE_COMPONENT(EmployeeManager)

namespace {

constexpr int MostStaffWithoutSleep = 4;
constexpr float AwakeTime = 120;
constexpr float SleeperShowTime = 2;

// Registered employees may be gone or inactive, and neither kind counts as staff.
bool IsHired(const Ref<EmployeeController>& employee) {
    return employee && employee->Object().IsActiveInScene();
}

}  // namespace

void EmployeeManager::AddEmployee(EmployeeController& employee) {
    employeeList.emplace_back(employee);
}

void EmployeeManager::AddTask(ITaskable& task) {
    taskList.emplace_back(&task);
}

ITaskable* EmployeeManager::GetTask(TaskType type, Vec3 position, const EmployeeController& employee) const {
    ITaskable* best = nullptr;
    std::pair<bool, float> bestRank;
    for (const Ref<ITaskable>& entry : taskList) {
        ITaskable* task = entry.Get();
        if (!task || task->TaskType() != type || !task->CanWork()) continue;
        const Ref<EmployeeController> taker = task->LastEmployee();
        // The flag is compared before the distance, so a free task 100 away beats a taken one 1
        // away. A task last taken by the asking employee counts as free.
        std::pair rank(taker && taker != &employee, distance(task->Position(), position));
        // A task 6 away and 10 from the rival ranks at -4, ahead of one 3 away and 2 from the
        // rival, at 1.
        if (employee.Rival()) rank.second -= distance(task->Position(), employee.Rival()->Object().Position());
        // The check of best lets the first candidate in, as bestRank holds no real rank yet. On a
        // tie the earlier task stays.
        if (best && rank >= bestRank) continue;
        best = task;
        bestRank = rank;
    }
    return best;
}

void EmployeeManager::OnFirstFrame() {
    StartSleepEmployeeTimer();
}

void EmployeeManager::StartSleepEmployeeTimer() {
    StartRoutine(SleepCycle());
}

// One run produces one sleeper and ends; another needs a new call to StartSleepEmployeeTimer.
Routine EmployeeManager::SleepCycle() {
    findEmployeeButton->SetActive(false);
    co_await Until([this] { return std::ranges::count_if(employeeList, IsHired) > MostStaffWithoutSleep; });
    co_await Seconds(AwakeTime);

    std::vector<Ref<EmployeeController>> staff;
    // Gathered after the wait, because the staff may have changed in those two minutes.
    std::ranges::copy_if(employeeList, std::back_inserter(staff), IsHired);
    sleepEmployee = Random().Pick(staff);
    sleepEmployee->StartSleep();
    findEmployeeButton->SetActive(true);
}

void EmployeeManager::OnClickShowSleepingEmployee() {
    if (!sleepEmployee) return;
    CameraManager::Instance()->ShowTarget(sleepEmployee->Object(), SleeperShowTime);
    GameManager& game = *GameManager::Instance();
    game.CurrentTutorialArrowTarget = sleepEmployee->Object();
    game.IsCurrentTutorialArrowTargetEmplyee = true;
}
