/*
 * Runs an animal through one life: Spawn resets it, GrowUp makes it an adult, Capture links it
 * into a carrier's line, and Despawn plays its end and hands it to the pool. OnFrame picks the
 * movement from isDying, isCapture and spawner, in that order. In a line, targetTransform is the
 * animal ahead, or the carrier for the head, and follower is the one behind.
 */
#include "game/Controllers/AnimalController.h"

#include "engine/Animation/Animator.h"
#include "engine/Animation/Tween.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Waits.h"
#include "engine/Physics/Collider.h"
#include "engine/Render/Highlight.h"
#include "game/Component/Spawner/AnimalSpawner.h"
#include "game/Component/Stack/AnimalStack.h"
#include "game/Controllers/EmployeeController.h"
#include "game/Controllers/PlayerController.h"
#include "game/Managers/EmployeeManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/PoolManager.h"
#include "game/Utils/Chance.h"
#include "game/Utils/Countdown.h"

using namespace Engine;

ENGINE_COMPONENT(AnimalController)

namespace {

constexpr float YoungScale = 0.6f;
constexpr float setPositionInterval = 0.2f;  // seconds

}  // namespace

void AnimalController::OnCreate() {
    agent = RequireComponent<NavAgent>();
    zone = RequireComponent<Collider>();
    outlinable = RequireComponent<Highlight>();
    agent->SetEnabled(false);
    outlinable->SetEnabled(false);
    EmployeeManager::Instance()->AddTask(*this);
}

void AnimalController::Spawn(AnimalSpawner& pen) {
    spawner = pen;
    // The object comes from a pool, so what Capture and Despawn changed in the last life is undone
    // here: the flags, the agent, the trigger and the outline.
    isCapture = isDying = false;
    agent->SetEnabled(true);
    agent->SetSpeed(baseSpeed);
    agent->Warp(Position());
    destination.Forget();
    zone->SetEnabled(true);
    outlinable->SetEnabled(false);
    Object().SetLocalScale(Vec3(YoungScale));
    SetGrown(false);
    growth = StartRoutine(GrowUp());
}

// Keeps running in a line, so an animal caught young can still grow up and rise from 1 to
// baseDropMeat in DropMeat.
Routine AnimalController::GrowUp() {
    co_await Seconds(Random().Between(10, 19));
    SetGrown(true);
    Tweens::Kill(Object());
    Tweens::Scale(Object(), 1, 1).SetEase(Ease::OutElastic);
}

void AnimalController::SetGrown(bool grown) {
    isGrown = grown;
    childVisual->SetActive(!grown);
    adultVisual->SetActive(grown);
}

void AnimalController::OnFrame() {
    Animate();
    if (isDying) return;
    if (isCapture) {
        Follow();
    } else if (spawner) {
        Wander();
    }
}

void AnimalController::Animate() const {
    for (const Ref<Animator>& body : {animator, animatorChild}) {
        body->SetBool("Walk", LengthSquared(agent->Velocity()) > 0.1f);
        body->SetFloat("Speed", isDying ? 0 : agent->Speed() / 2);
    }
    heart->SetActive(isCapture && !isDying);
}

void AnimalController::Follow() {
    // Aims a step behind the target, at intervals rather than in each frame.
    if (CountUp(setPositionTimer, setPositionInterval))
        SetDestination(targetTransform->Position() - targetTransform->Forward());
}

void AnimalController::Wander() {
    if (!CountUp(patrolTimer, patrolInterval)) return;
    patrolInterval = static_cast<float>(Random().Between(3, 6));
    SetDestination(RandomPointAround(spawner->Object().Position(), spawner->ActivityRadius()));
}

void AnimalController::OnPlayerEnter() {
    Capture(Player()->AnimalStack(), Player()->Object(), Player()->MoveSpeed());
}

void AnimalController::ExecuteTask(EmployeeController& employee) {
    Capture(employee.AnimalStack(), employee.Object(), employee.MoveSpeed());
}

void AnimalController::Capture(AnimalStack& stack, Engine::Object& controllerTransform, float speed) {
    // The flag is tested and set in one go, so a second carrier, or the same one again, changes
    // nothing.
    if (std::exchange(isCapture, true)) return;

    const Ref<AnimalController> leader = stack.AddToStack(this);
    if (leader) leader->follower = this;
    carrier = controllerTransform;
    // The first in the line has no leader and follows the carrier itself.
    targetTransform = leader ? leader->Object() : controllerTransform;
    agent->SetSpeed(speed);
    outlinable->SetEnabled(true);

    if (Player() && &stack == &Player()->AnimalStack()) {
        GameManager::VibrateNormal();
        audioSource->Play();
        Tweens::Jump(Object(), Position(), 0.5f, 1, 0.5f);
    }

    // The player is in one zone at a time, and an animal at its heels must not keep it off a pad or a spot.
    zone->SetEnabled(false);
    Dismiss();
}

void AnimalController::SetTargetTransform(Engine::Object& target) {
    targetTransform = target;
    // In a line A, B, C, sending A off makes B follow the carrier, while C still follows B. The
    // exchange cuts the link from A, so a second call leaves B alone.
    if (const auto next = std::exchange(follower, nullptr)) next->targetTransform = carrier;
}

void AnimalController::Despawn(Vec3 snapPosition, Vec3 diePosition) {
    isDying = true;
    growth.Stop();  // or it would end the ride, and the animal would never reach its pool
    // The tweens move the object from here on, and the agent would pull against them.
    agent->SetEnabled(false);
    Tweens::Kill(Object());
    // Turn and slide share the first 0.3 seconds, then the ride takes 1 more, and the pool gets
    // the animal at the end.
    Sequence(Object())
        .Append(Tweens::Rotate(Object(), {0, -90, 0}, 0.3f))
        .Join(Tweens::Move(Object(), snapPosition, 0.3f))
        .AppendCallback([this] { outlinable->SetEnabled(false); })
        .Append(Tweens::Move(Object(), diePosition, 1))
        .OnComplete([this] {
            isDying = false;
            PoolManager::Instance()->Despawn(*this);
        });
}
