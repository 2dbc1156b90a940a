/*
 * Carries an animal from spawning to vanishing. Spawn() resets it and grows it from nothing, and
 * only the end of that growth calls ComeAlive(), which switches on its collider and agent. From
 * then on OnFrame() sends it on patrol between fights, until Death() ends the fight, drops the
 * items and starts Vanish(). The same object is used for the next life, so whatever one life
 * changes has to be put back by Vanish(), Spawn() or ComeAlive().
 */
#include "game/Controllers/EnemyController.h"

#include "engine/Animation/Animator.h"
#include "engine/Animation/Tween.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Time.h"
#include "engine/Core/Waits.h"
#include "engine/Physics/Collider.h"
#include "engine/Render/Highlight.h"
#include "engine/Render/ParticleSystem.h"
#include "game/Component/Spawner/EnemySpawner.h"
#include "game/Component/Stack/GatheredStackItem.h"
#include "game/Controllers/PlayerController.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/PoolManager.h"
#include "game/Utils/Countdown.h"
#include "game/Utils/DebugKey.h"

// Its life outside a fight. The fight is in EnemyControllerBattle.cpp.

using namespace Engine;

ENGINE_COMPONENT(EnemyController)

namespace {

constexpr float FarthestFromHome = 15;

}  // namespace

void EnemyController::OnCreate() {
    agent = RequireComponent<NavAgent>();
    enemyCollider = RequireComponent<Collider>();
    outlinable = RequireComponent<Highlight>();
    if (!animator) animator = Object().GetComponentInChildren<Engine::Animator>();
    // Read once, before Spawn() and Vanish() begin to change the scale.
    originalScale = Object().LocalScale();
    heartObject->SetActive(false);
}

void EnemyController::Spawn(EnemySpawner& owner, Vec3 position) {
    spawner = owner;
    spawnPosition = position;
    maxHp = currentHp = baseHp;
    agent->Warp(position);
    // After a warp the remembered destination is void. Unless it is forgotten, a new order close
    // to it would be ignored.
    destination.Forget();
    enemyCollider->SetEnabled(false);
    outlinable->SetEnabled(false);
    heartObject->SetActive(false);

    Face(target ? target->Object().Position() : Vec3(0));
    Object().SetLocalScale(Vec3(0));
    Tweens::Scale(Object(), originalScale, 0.3f).OnComplete([this] { ComeAlive(); });
}

void EnemyController::ComeAlive() {
    enemyCollider->SetEnabled(true);
    agent->SetEnabled(true);
    agent->SetStopped(false);
    isTrapTarget = isAttacking = false;
    isAlive = true;
    // Engage() subtracts the frame time before it tests for less than 0, so the first attack needs
    // no wait.
    attackTimer = 0;
}

void EnemyController::OnFrame() {
    animator->SetBool("isWalking", LengthSquared(agent->Velocity()) > 0.1f);
    if (isTrapTarget) return;

    // The patrol timer is counted down only outside a fight, because IsBattle() is tested first.
    if (!IsBattle() && CountDown(patrolTimer, 0)) {
        patrolTimer = Random().Range(patrolTimeMin, patrolTimeMax);
        Patrol();
    }
    if (DebugKeyWentDown(Key::Z)) {
        target = GameManager::Instance()->Player();
        StartBattle();
    }
    // Measured from home, not from the target, so this also cuts short a long chase.
    if (shouldWarpOnDistance && glm::distance(Object().Position(), spawnPosition) > FarthestFromHome) {
        agent->Warp(spawnPosition);
        destination.Forget();
    }
}

void EnemyController::Patrol() {
    MoveToPosition(spawner->GetRandomPosition());
}

// Setting the flag makes Battle() leave its loop, and OnFrame() no longer patrols or warps it
// home.
void EnemyController::MoveToTrap(Vec3 position) {
    isTrapTarget = true;
    heartObject->SetActive(true);
    MoveToPosition(position);
}

void EnemyController::Face(Vec3 point) {
    Object().LookAt({point.x, Object().Position().y, point.z});
}

void EnemyController::Death() {
    BaseController::Death();
    // A stopped Battle() does not reach its closing lines, so the outline is switched off below.
    battle.Stop();
    OnDeath.Raise();
    enemyCollider->SetEnabled(false);
    animator->SetTrigger("isDead");
    agent->SetEnabled(false);
    StartRoutine(Vanish());
    ItemDrop();
    outlinable->SetEnabled(false);
    heartObject->SetActive(false);
}

Routine EnemyController::Vanish() {
    co_await Seconds(1);
    Tweens::Scale(Object(), 0, 0.5f).OnComplete([this] {
        // The full scale is put back before the object is switched off, 1.5 seconds after death.
        Object().SetLocalScale(originalScale);
        Object().SetActive(false);
    });
}

void EnemyController::ItemDrop() {
    const Vec3 position = Object().Position();
    for (int i = 0; i < dropCount; ++i) PoolManager::Instance()->Spawn(*dropItemPrefab, position).DropItem(position);
}
