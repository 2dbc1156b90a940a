#pragma once

#include "engine/Animation/Animator.h"
#include "game/Controllers/Walker.h"

namespace Engine {
class AudioSource;
class Highlight;
}  // namespace Engine

class AnimalStack;
class GatheredStack;
class HUDEmojiBubble;
class TaskHandler;

/// One of the staff. With a TaskHandler beside it, it roams; without, a station sets it to work.
class EmployeeController : public Walker {
public:
    /// How near the player must come to wake it.
    static constexpr float WakeDistance = 1.5f;

    Engine::Animator& Animator() const { return *animator; }
    GatheredStack& Stack() const { return *stack; }
    ::AnimalStack& AnimalStack() const { return *animalStack; }
    /// A colleague whose surroundings it leaves alone.
    const Engine::Ref<EmployeeController>& Rival() const { return rival; }
    int Capacity() const { return capacity; }
    float MoveSpeed() const { return agent->Speed(); }
    bool IsFullStack() const;
    void UpdateStats();

    bool IsSleeping() const { return isSleeping; }
    /// Hired and awake.
    bool IsAtWork() const { return Object().IsActiveInScene() && !isSleeping; }
    /// Sleeps until the player comes.
    void StartSleep();
    void WakeUp();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void SetSleeping(bool value);
    Engine::Routine SleepUntilWoken();

    float baseSpeed = 2;
    int baseCapacity = 3;
    Engine::Ref<GatheredStack> stack;
    Engine::Ref<::AnimalStack> animalStack;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<EmployeeController> rival;
    Engine::Ref<Engine::AudioSource> audioSource;
    ENGINE_FIELDS(EmployeeController, Walker, baseSpeed, baseCapacity, stack, animalStack, animator, rival, audioSource)

    Engine::Ref<TaskHandler> taskHandler;
    Engine::Ref<Engine::Highlight> outlinable;
    int capacity = 0;
    bool isSleeping = false;
};
