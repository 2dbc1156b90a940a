#pragma once

#include "engine/Core/Event.h"
#include "game/Controllers/BaseController.h"
#include "game/Utils/Destination.h"

namespace Engine {
class AudioSource;
class Collider;
class Highlight;
class ParticleSystem;
}  // namespace Engine

class EnemySpawner;
class GatheredStackItem;
class HUDFollowHpBar;

/// A wild animal. It patrols its spawner's ground, fights whoever hits it and drops meat when it dies. It then
/// switches itself off, for the spawner to bring it back.
class EnemyController : public BaseController {
public:
    /// It grows in there, and is alive once it is full-grown.
    void Spawn(EnemySpawner& owner, Engine::Vec3 position);

    void OnDamage(float damage) override;
    /// Ignored while its ground is walled off.
    void OnDamage(float damage, BaseController& attacker) override;
    void Death() override;
    /// It stays lured until it dies.
    void MoveToTrap(Engine::Vec3 position);

    void MoveToPosition(Engine::Vec3 position) { destination.Send(*agent, position); }
    void StopMovement() { agent->SetStopped(true); }
    void Patrol();
    bool CheckTargetInRange(float range) const;
    void Attack();
    void ItemDrop();

    const GatheredStackItem& Drop() const { return *dropItemPrefab; }
    int DropCount() const { return dropCount; }
    /// Shown on its hit-point bar.
    int Level() const { return level; }
    void SetLevel(int value) { level = value; }
    bool IsTrapTarget() const { return isTrapTarget; }
    bool IsBattle() const { return battle.IsRunning(); }

    Engine::Event<> OnDeath;

private:
    void OnCreate() override;
    void OnFrame() override;

    void ComeAlive();
    void Face(Engine::Vec3 point);
    void ReactToHit();
    void StartBattle();
    Engine::Routine Battle();
    void Engage();
    Engine::Routine Grunt();
    Engine::Routine Strike();
    Engine::Routine Recover();
    Engine::Routine Vanish();

    Engine::Ref<GatheredStackItem> dropItemPrefab;
    int dropCount = 0;
    int level = 0;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Engine::AudioSource> audioSourceForAttack;  // optional
    Engine::Ref<Engine::Object> heartObject;
    Engine::Ref<Engine::ParticleSystem> attackEffect;  // optional
    float patrolTimeMin = 3;                           // seconds
    float patrolTimeMax = 7;
    bool shouldWarpOnDistance = true;
    bool isResetHp = true;  // heals when a fight ends
    ENGINE_FIELDS(EnemyController, BaseController, dropItemPrefab, dropCount, level, audioSource, audioSourceForAttack,
                  heartObject, attackEffect, patrolTimeMin, patrolTimeMax, shouldWarpOnDistance, isResetHp)

    Engine::Ref<Engine::NavAgent> agent;
    Engine::Ref<Engine::Collider> enemyCollider;
    Engine::Ref<Engine::Highlight> outlinable;
    Engine::Ref<HUDFollowHpBar> hpBar;  // taken at the first hit and kept through every death
    Engine::Ref<EnemySpawner> spawner;
    Engine::Vec3 originalScale{1};
    Engine::Vec3 spawnPosition;
    Destination destination{0.01f};
    Engine::RoutineHandle battle;
    float attackTimer = 0;
    float patrolTimer = 0;
    bool isTrapTarget = false;
};
