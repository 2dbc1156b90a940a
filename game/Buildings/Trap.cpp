/*
 * Lures enemies on one timer and, after a catch, rearms on another. OnTriggerEnter kills the
 * enemy, restarts both timers and switches the collider off; OnFrame counts down and starts Rearm,
 * which switches it on again. Without a spawner neither does anything.
 */
#include "game/Buildings/Trap.h"

#include "engine/Animation/Animator.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Waits.h"
#include "engine/Physics/Collider.h"
#include "game/Component/Spawner/EnemySpawner.h"
#include "game/Controllers/PlayerController.h"
#include "game/Managers/GameManager.h"
#include "game/Utils/Countdown.h"
#include "game/Utils/DebugKey.h"

using namespace Engine;

ENGINE_COMPONENT(Trap)

namespace {

constexpr float Earshot = 7;

}  // namespace

void Trap::OnFrame() {
    if (!enemySpawner) return;
    // The loop ends once GetEnemy gives none, so a lured enemy has to drop out of its choice.
    if (DebugKeyWentDown(Key::X)) {
        while (AnimalControl()) continue;
    }
    if (CountDown(lureTimer, lureInterval)) AnimalControl();
    if (isCooldown && CountDown(resetTimer, resetInterval)) StartRoutine(Rearm());
}

bool Trap::AnimalControl() {
    EnemyController* enemy = enemySpawner->GetEnemy(Object().Position());
    if (enemy) enemy->MoveToTrap(Object().Position());
    return enemy != nullptr;
}

void Trap::OnTriggerEnter(Collider& other) {
    auto* enemy = other.GetComponent<EnemyController>();
    if (!enemy || !enemy->IsAlive() || !enemySpawner) return;

    animator->SetTrigger("Active");
    enemy->Death();
    resetTimer = resetInterval;
    lureTimer = lureInterval;
    sphereCollider->SetEnabled(false);
    isCooldown = true;
    if (glm::distance(GameManager::Instance()->Player()->Object().Position(), Object().Position()) < Earshot) {
        GameManager::VibrateNormal();
        audioSource->Play();
    }
}

Routine Trap::Rearm() {
    // Cleared before the wait, or OnFrame could start a second Rearm during it.
    isCooldown = false;
    animator->SetTrigger("Reset");
    co_await Seconds(0.1);
    sphereCollider->SetEnabled(true);
}
