#pragma once

#include <vector>

#include "engine/Scene/Component.h"

class AnimalController;

/// A pen. It keeps its animals within its radius, and replaces those that are led away with young ones.
class AnimalSpawner : public Engine::Component {
public:
    float ActivityRadius() const { return activityRadius; }
    const std::vector<Engine::Ref<AnimalController>>& Animals() const { return animalList; }

private:
    void OnFrame() override;
    void Tidy();

    Engine::Ref<AnimalController> objectPrefab;
    float activityRadius = 7;
    float spawnInterval = 3;  // seconds
    int maxSpawnCount = 10;
    ENGINE_FIELDS(AnimalSpawner, Component, objectPrefab, activityRadius, spawnInterval, maxSpawnCount)

    std::vector<Engine::Ref<AnimalController>> animalList;
    float spawnTimer = 0;
};
