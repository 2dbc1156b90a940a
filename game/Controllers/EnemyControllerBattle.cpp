/*
 * Runs an animal's fight. A hit passes through ReactToHit() to StartBattle(), whose Battle()
 * routine calls Engage() in each frame to chase, wait or attack. Attack() sets isAttacking, which
 * holds Engage() back until Recover() clears it. Losing or killing the target sets it to null, and
 * that ends the fight.
 */
#include <algorithm>

#include "engine/Animation/Animator.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Time.h"
#include "engine/Core/Waits.h"
#include "engine/Render/Highlight.h"
#include "engine/Render/ParticleSystem.h"
#include "game/Component/Spawner/EnemySpawner.h"
#include "game/Controllers/EnemyController.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/UIManager.h"
#include "game/UI/HUD/HUDFollowHpBar.h"

using namespace Engine;

void EnemyController::OnDamage(float damage) {
    BaseController::OnDamage(damage);
    ReactToHit();
}

void EnemyController::OnDamage(float damage, BaseController& attacker) {
    if (!spawner->IsAreaOpened()) return;
    BaseController::OnDamage(damage, attacker);
    // Set before ReactToHit(), because Battle() ends at once without a living target.
    target = attacker;
    ReactToHit();
}

void EnemyController::ReactToHit() {
    GameManager::VibrateHard();
    audioSource->Play();
    // The hit may have killed it. It is still heard and felt, but starts no fight.
    if (!isAlive) return;

    if (!hpBar) hpBar = UIManager::Instance()->Get<HUDFollowHpBar>();
    hpBar->SetTarget(*this);
    if (!isAttacking) animator->SetTrigger("isHit");
    StartBattle();
}

void EnemyController::StartBattle() {
    if (!IsBattle()) battle = StartRoutine(Battle());
    outlinable->SetEnabled(IsBattle() || isTrapTarget);
}

Routine EnemyController::Battle() {
    while (isAlive && !isTrapTarget && target && target->IsAlive()) {
        if (!isAttacking) Engage();
        co_await NextFrame();
    }
    if (isResetHp) ResetHp();
    attackTimer = 0;
    outlinable->SetEnabled(false);
}

/// One frame of the fight between two attacks.
void EnemyController::Engage() {
    // The timer rests during an attack, so the time between two attacks is attackInterval plus
    // endAttackTime: with 2 and 1 seconds, about 3.
    attackTimer -= Time::Delta();
    if (!CheckTargetInRange(attackRange)) {
        // Five times the attack range, within 7 to 15: a range of 1 gives 7, 2 gives 10 and 4
        // gives 15.
        const float chaseLimit = std::clamp(attackRange * 5, 7.f, 15.f);
        if (!CheckTargetInRange(chaseLimit)) target = nullptr;
        MoveToPosition(target ? target->Object().Position() : spawnPosition);
    } else if (attackTimer < 0) {
        attackTimer = attackInterval;
        Attack();
    } else {
        // Its own position as the destination keeps it standing until the timer runs out.
        MoveToPosition(Object().Position());
    }
}

bool EnemyController::CheckTargetInRange(float range) const {
    return target && LengthSquared(target->Object().Position() - Object().Position()) <= range * range;
}

void EnemyController::Attack() {
    isAttacking = true;
    if (target) Face(target->Object().Position());
    animator->SetTrigger("isAttacking");
    StopMovement();
    // The three routines start together, so each of their times counts from the start of the
    // attack.
    StartRoutine(Grunt());
    StartRoutine(Strike());
    StartRoutine(Recover());
}

Routine EnemyController::Grunt() {
    co_await Seconds(attackSoundTime);
    if (audioSourceForAttack) audioSourceForAttack->Play();
}

Routine EnemyController::Strike() {
    co_await Seconds(attackImpactTime);
    if (attackEffect) attackEffect->Play();
    // Checked again after the wind-up: a target that has stepped out of range by now is spared.
    if (!isAlive || !CheckTargetInRange(attackRange)) co_return;

    if (target->IsAlive()) target->OnDamage(baseAttackDamage, *this);
    if (!target->IsAlive()) target = nullptr;
}

Routine EnemyController::Recover() {
    co_await Seconds(endAttackTime);
    agent->SetStopped(false);
    isAttacking = false;
}
