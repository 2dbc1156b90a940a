/*
 * Applies damage to the hit points and turns the character towards others.
 */
#include "game/Controllers/BaseController.h"

#include <algorithm>

using namespace Engine;

void BaseController::OnDamage(float damage) {
    LoseHp(damage);
}

void BaseController::OnDamage(float damage, BaseController&) {
    LoseHp(damage);
}

void BaseController::LoseHp(float damage) {
    currentHp = std::max(0.f, currentHp - damage);
    // An override of Death must clear isAlive, or the next hit would run it again.
    if (currentHp == 0 && isAlive) Death();
}

void BaseController::LookAtTarget(const Engine::Object& other) {
    const Vec3 position = Object().Position();
    turning.Kill();
    // Flat drops the height difference, so the character turns without tilting.
    turning = Tweens::LookAt(Object(), position + Flat(other.Position() - position), 0.2f);
}
