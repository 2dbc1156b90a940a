#pragma once

#include "engine/Scene/Component.h"

class AnimationPlayer;
class EmployeeController;
class GatheredStackItem;
class HUDCircleProgressBar;
class IngredientPile;
class PlayerController;
class Unlockable;
class WorkingSpot;

/// A fishing spot. It is worked by the player standing still on it and, once bought a second time, by a fisher of its
/// own. The catch goes onto its pile.
class FishingRod : public Engine::Component {
public:
    /// Nobody fishes while the pile holds more than this.
    static constexpr int PileLimit = 5;

    /// One frame of fishing. A frame in which nobody fishes undoes the work.
    void DoFishing(int statLevel, bool byEmployee);

    const GatheredStackItem& Fish() const { return *fishPrefab; }
    WorkingSpot& Spot() const { return *workingSpot; }
    IngredientPile& Pile() const { return *stack; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void OnLevelUp();
    void OnPlayerEnter();
    void OnPlayerExit();
    void LetFish(PlayerController& player);
    Engine::Routine Catch();

    Engine::Ref<Unlockable> unlockable;
    Engine::Ref<WorkingSpot> workingSpot;
    Engine::Ref<GatheredStackItem> fishPrefab;
    Engine::Ref<GatheredStackItem> goldFishPrefab;
    Engine::Ref<IngredientPile> stack;
    float fishingInterval = 0;  // seconds of fishing for a player without upgrades
    Engine::Ref<EmployeeController> employee;
    Engine::Ref<AnimationPlayer> employeeAnimationPlayer;
    Engine::Ref<Engine::Object> fishingPoint;  // where a fish leaves the water
    Engine::Ref<Engine::Object> lookAtTarget;
    Engine::Ref<Engine::Object> splash;
    ENGINE_FIELDS(FishingRod, Component, unlockable, workingSpot, fishPrefab, goldFishPrefab, stack, fishingInterval,
                  employee, employeeAnimationPlayer, fishingPoint, lookAtTarget, splash)

    Engine::Ref<HUDCircleProgressBar> progressBar;
    float fishingTimer = 0;
    bool canFishing = true;
    bool didFishingThisFrame = false;
};
