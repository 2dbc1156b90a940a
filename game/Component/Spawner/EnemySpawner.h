#pragma once

#include "game/Component/Spawner/BaseSpawner.h"
#include "game/Controllers/EnemyController.h"

/// A hunting ground.
class EnemySpawner : public BaseSpawner<EnemyController> {
public:
    /// The player cannot hurt its animals while the wall around it stands.
    bool IsAreaOpened() const { return !areaObject || !areaObject->IsActiveInScene(); }
    /// The nearest living animal that is neither fighting nor lured, or null.
    EnemyController* GetEnemy(Engine::Vec3 position) const;

private:
    void Spawn(EnemyController& copy) override;
    Engine::Vec3 PlaceAwayFromPlayer() const;

    Engine::Ref<Engine::Object> areaObject;
    ENGINE_FIELDS(EnemySpawner, BaseSpawner<EnemyController>, areaObject)
};
