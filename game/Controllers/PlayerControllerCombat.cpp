/*
 * Handles the player's attacks, wounds and return from death. OnFrame() calls CheckTargetInRange()
 * and then Attack(), and Strike() lands the blow and starts the pause before the next one. Death()
 * starts FallAndRise(), which ends in Spawn().
 */
#include "engine/Core/Waits.h"
#include "engine/Physics/CharacterController.h"
#include "game/Component/Stack/GatheredStack.h"
#include "game/Component/TargetScanner.h"
#include "game/Controllers/PlayerController.h"
#include "game/Managers/GameManager.h"

using namespace Engine;

void PlayerController::Spawn() {
    isAlive = true;
    ResetHp();
    if (!game) return;
    // Off while the object is placed directly, so that the controller does not interfere with the
    // jump.
    controller->SetEnabled(false);
    Object().SetPosition(game->PlayerRespawnTransform()->Position());
    Object().SetRotation(game->PlayerRespawnTransform()->Rotation());
    controller->SetEnabled(true);
}

bool PlayerController::CheckTargetInRange(float range) {
    if (scanner && (!target || !target->IsAlive())) target = scanner->GetNearestTargetFromPosition(Object().Position());
    if (!target) return false;
    const Collider* body = target->GetComponent<Collider>();
    // Adds half the diagonal of the target's box: extents of 0.3, 0.4 and 1.2 add 1.3, so a range
    // of 1.5 reaches 2.8.
    const float reach = range + (body ? length(body->Bounds().Extents()) : 0);
    return LengthSquared(target->Object().Position() - Object().Position()) <= reach * reach;
}

void PlayerController::Attack() {
    isAttacking = true;
    LookAtTarget(target->Object());
    animator->SetTrigger("OnAttack");
    audioSource->PlayOneShot(attackSound);
    StartRoutine(Strike());
}

Routine PlayerController::Strike() {
    co_await Seconds(attackImpactTime);
    if (target) target->OnDamage(damage, *this);
    // Waits out the rest of the attack: with an impact at 0.4 and an end at 1, another 0.6
    // seconds. The interval counts from that end.
    co_await Seconds(endAttackTime - attackImpactTime);
    isAttacking = false;
    attackTimer = attackInterval;
}

void PlayerController::OnDamage(float amount, BaseController& attacker) {
    BaseController::OnDamage(amount, attacker);
    OnImpulse();
    OnImpulseSound(ImpulseSoundType::HIT);
    if (!isAttacking && !CheckMoveInput() && isAlive) animator->SetTrigger("OnHit");
}

void PlayerController::Death() {
    isAlive = false;
    // OnFrame() stops updating this parameter once the player is dead.
    animator->SetFloat("MoveSpeed", 0);
    animator->SetTrigger("OnDie");
    StartRoutine(FallAndRise());
}

Routine PlayerController::FallAndRise() {
    co_await Seconds(0.15);
    gatheredStack->DropStackItem();
    co_await Seconds(1.5);
    // Moved before the trigger, so that it rises at the respawn point.
    Spawn();
    animator->SetTrigger("OnRise");
}
