#pragma once

#include <vector>

#include "engine/Scene/Templates.h"
#include "game/Utils/Chance.h"
#include "game/Utils/Countdown.h"

/// Keeps a fixed number of copies of a template, and at intervals brings back all that have switched themselves off.
template <class T>
class BaseSpawner : public Engine::Component {
public:
    float ActivityRadius() const { return activityRadius; }
    Engine::Vec3 GetRandomPosition() const { return RandomPointAround(Object().Position(), activityRadius); }
    /// In the order of their making, active or not.
    const std::vector<Engine::Ref<T>>& SpawnList() const { return spawnList; }

protected:
    virtual void Spawn(T& copy) { copy.Object().SetActive(true); }

private:
    void OnFirstFrame() override {
        while (std::ssize(spawnList) < maxSpawnCount) {
            T& copy = Engine::Instantiate(*spawnPrefab, &Object());
            copy.Object().SetActive(false);
            spawnList.push_back(copy);
        }
    }

    void OnFrame() override {
        if (!CountDown(spawnTimer, spawnInterval)) return;
        for (const Engine::Ref<T>& copy : spawnList) {
            if (!copy->Object().IsActiveInScene()) Spawn(*copy);
        }
    }

    Engine::Ref<T> spawnPrefab;
    float activityRadius = 1;
    float spawnInterval = 1;  // seconds
    int maxSpawnCount = 1;
    ENGINE_FIELDS(BaseSpawner, Component, spawnPrefab, activityRadius, spawnInterval, maxSpawnCount)

    std::vector<Engine::Ref<T>> spawnList;
    float spawnTimer = 0;
};
