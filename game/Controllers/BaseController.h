#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Animation/Tween.h"
#include "engine/Scene/Component.h"

/// A character that fights: the player or a wild animal.
class BaseController : public Engine::Component {
public:
    /// Losing the last hit point runs Death, once.
    virtual void OnDamage(float damage);
    virtual void OnDamage(float damage, BaseController& attacker);
    virtual void Death() { isAlive = false; }

    bool IsAlive() const { return isAlive; }
    const Engine::Ref<BaseController>& Target() const { return target; }
    Engine::Animator& Animator() const { return *animator; }
    /// From 0 to 1.
    float HpPercentage() const { return maxHp > 0 ? Engine::Clamp01(currentHp / maxHp) : 1; }
    void ResetHp() { currentHp = maxHp; }
    /// Starts a quick turn on the spot.
    void LookAtTarget(const Engine::Object& other);

protected:
    float baseHp = 3;
    float baseSpeed = 2.5f;
    float baseAttackDamage = 1;
    float attackRange = 2;
    // Seconds: the rest after an attack, then three moments counted from its start.
    float attackInterval = 2;
    float attackSoundTime = 1;
    float attackImpactTime = 0.3f;
    float endAttackTime = 1;
    Engine::Ref<Engine::Animator> animator;
    ENGINE_FIELDS(BaseController, Component, baseHp, baseSpeed, baseAttackDamage, attackRange, attackInterval,
                  attackSoundTime, attackImpactTime, endAttackTime, animator)

    Engine::Ref<BaseController> target;
    float maxHp = 0;
    float currentHp = 1;
    bool isAlive = false;
    bool isAttacking = false;

private:
    void LoseHp(float damage);

    Engine::Tween turning;
};
