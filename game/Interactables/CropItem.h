#pragma once

#include "game/Component/Employee/ITaskable.h"
#include "game/Interactables/Interactable.h"

namespace Engine {
class Animator;
class AudioSource;
class ParticleSystem;
}  // namespace Engine

class GatheredStackItem;
class HUDCircleProgressBar;

/// A plant that is pulled out, scatters its harvest on the ground and grows again.
class CropItem : public Interactable, public ITaskable {
public:
    bool IsPullable() const { return isPullable; }
    const GatheredStackItem& Harvest() const { return *harvestObjectPrefab; }
    /// One frame of pulling. A frame in which nobody pulls undoes the work.
    void DoHarvesting(int statLevel, Engine::Animator& animator, bool byEmployee);
    void Spawn();
    void Despawn();

    bool CanWork() const override { return isSpawned; }
    ::TaskType TaskType() const override { return taskType; }
    Engine::Vec3 Position() const override { return Object().Position(); }
    Engine::Ref<EmployeeController> LastEmployee() const override { return lastEmployee; }
    void SetLastEmployee(Engine::Ref<EmployeeController> employee) override { lastEmployee = employee; }
    void ExecuteTask(EmployeeController& employee) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnPlayerEnter() override;
    void OnPlayerExit() override;

    /// Hops once as the player comes near.
    void Greet();
    Engine::Routine ComeLoose(Engine::Ref<Engine::Animator> worker);

    Engine::Ref<GatheredStackItem> harvestObjectPrefab;
    float spawnInterval = 5;  // seconds
    int dropCount = 3;
    ::TaskType taskType = ::TaskType::Farm;
    float workingInterval = 2;  // seconds of pulling for a player without upgrades
    Engine::Ref<Engine::Object> visual;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Engine::ParticleSystem> soil;  // flies as the plant comes loose
    ENGINE_FIELDS(CropItem, Interactable, harvestObjectPrefab, spawnInterval, dropCount, taskType, workingInterval,
                  visual, audioSource, soil)

    Engine::Vec3 originalScale{1};
    Engine::Ref<EmployeeController> lastEmployee;
    Engine::Ref<HUDCircleProgressBar> progressBar;
    float respawnTimer = 0;
    float workingTimer = 0;
    float jumpTimer = 0;
    bool isSpawned = false;
    bool isPullable = false;
    bool didJumpWhenPlayerNear = false;
    bool didPullThisFrame = false;
    bool isGaugeShown = false;
};
