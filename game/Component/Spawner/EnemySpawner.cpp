/*
 * Places returning animals at random spots clear of the player, and picks the nearest one free to
 * be targeted. The copies and their timing come from BaseSpawner, which calls Spawn for each copy
 * that is off.
 */
#include "game/Component/Spawner/EnemySpawner.h"

#include <limits>

#include "game/Controllers/PlayerController.h"
#include "game/Managers/GameManager.h"

using namespace Engine;

ENGINE_COMPONENT(EnemySpawner)

void EnemySpawner::Spawn(EnemyController& copy) {
    BaseSpawner::Spawn(copy);
    copy.Spawn(*this, PlaceAwayFromPlayer());
}

Vec3 EnemySpawner::PlaceAwayFromPlayer() const {
    constexpr int Tries = 10;
    constexpr float Elbowroom = 1.5f;

    const Vec3 player = GameManager::Instance()->Player()->Object().Position();
    for (int i = 0; i < Tries; ++i) {
        const Vec3 place = GetRandomPosition();
        if (glm::distance(place, player) >= Elbowroom) return place;
    }
    // After ten spots too close to the player the centre is taken, however near the player stands,
    // so the search cannot go on forever.
    return Object().Position();
}

EnemyController* EnemySpawner::GetEnemy(Vec3 position) const {
    EnemyController* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (const Ref<EnemyController>& enemy : SpawnList()) {
        // Squared distances order the animals as plain ones do; on a tie the earlier one in the
        // list stays.
        const float distance = LengthSquared(enemy->Object().Position() - position);
        if (distance >= least || !enemy->IsAlive() || enemy->IsBattle() || enemy->IsTrapTarget()) continue;
        nearest = enemy.Get();
        least = distance;
    }
    return nearest;
}
