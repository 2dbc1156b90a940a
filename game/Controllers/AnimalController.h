#pragma once

#include "game/Component/Employee/ITaskable.h"
#include "game/Interactables/Interactable.h"
#include "game/Utils/Destination.h"

namespace Engine {
class Animator;
class AudioSource;
class Collider;
class Highlight;
}  // namespace Engine

class AnimalSpawner;
class AnimalStack;

/// A pooled farm animal. It grows up wandering its pen, joins the line of whoever walks into it, and ends on the
/// slaughterhouse's belt.
class AnimalController : public Interactable, public ITaskable {
public:
    /// Starts its life as a young animal of that pen.
    void Spawn(AnimalSpawner& pen);
    /// Joins the end of the line behind a carrier, unless it is in a line already.
    void Capture(AnimalStack& stack, Engine::Object& controllerTransform, float speed);
    /// Leaves the head of its line to follow something else. The next in the line then follows the carrier.
    void SetTargetTransform(Engine::Object& target);
    void SetDestination(Engine::Vec3 point) { destination.Send(*agent, point); }
    /// Slides to the first point, rides to the second and goes back to its pool.
    void Despawn(Engine::Vec3 snapPosition, Engine::Vec3 diePosition);

    int DropMeat() const { return isGrown ? baseDropMeat : 1; }
    bool IsCapture() const { return isCapture; }

    bool CanWork() const override { return Object().IsActiveInScene() && !isCapture && isGrown; }
    ::TaskType TaskType() const override { return ::TaskType::Animal; }
    Engine::Vec3 Position() const override { return Object().Position(); }
    void ExecuteTask(EmployeeController& employee) override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPlayerEnter() override;

    Engine::Routine GrowUp();
    void SetGrown(bool grown);
    void Animate() const;
    void Follow();
    void Wander();

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Animator> animatorChild;
    float baseSpeed = 3;
    int baseDropMeat = 5;
    Engine::Ref<Engine::Object> heart;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Engine::Object> childVisual;
    Engine::Ref<Engine::Object> adultVisual;
    ENGINE_FIELDS(AnimalController, Interactable, animator, animatorChild, baseSpeed, baseDropMeat, heart, audioSource,
                  childVisual, adultVisual)

    Engine::Ref<Engine::NavAgent> agent;
    Engine::Ref<Engine::Collider> zone;
    Engine::Ref<Engine::Highlight> outlinable;
    Engine::Ref<AnimalSpawner> spawner;
    Engine::Ref<Engine::Object> carrier;
    Engine::Ref<Engine::Object> targetTransform;
    Engine::Ref<AnimalController> follower;
    Destination destination{0.01f};
    Engine::RoutineHandle growth;
    float patrolInterval = 3;
    float patrolTimer = 0;
    float setPositionTimer = 0;
    bool isCapture = false;
    bool isGrown = false;
    bool isDying = false;
};
