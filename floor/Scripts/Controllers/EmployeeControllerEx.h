#pragma once

#include "floor/Scripts/Core/StackType.h"
#include "game/Controllers/Walker.h"

namespace Engine {
class Animator;
}

namespace Pebblewick::Tinderfall {

class ObjectPile;
class ObjectStack;
class WobblingStackEx;

/// A floor worker. It draws one job after another: trash to the bin, food to a station, packages to the drive-thru.
class EmployeeControllerEx : public Walker {
public:
    /// What it is fetching or delivering.
    StackType CurrentActivity() const { return currentActivity; }
    int Capacity() const { return capacity; }
    /// Takes its speed and capacity from the floor's upgrades.
    void UpdateStats();

    /// For the footsteps of a clip, which it does without.
    void OnStep() {}
    ENGINE_OPERATIONS(EmployeeControllerEx, Walker, OnStep)

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void HandleActivity();
    void CleanTable();
    void RefillFood();
    void RefillPackage();
    /// Takes a load from the pile to the stack or, without one, to the bin.
    Engine::Routine Carry(Engine::Ref<ObjectPile> pile, Engine::Ref<ObjectStack> destination);
    Engine::Routine Load(Engine::Ref<ObjectPile> pile, Engine::Ref<ObjectStack> destination);
    Engine::Routine Unload(Engine::Ref<ObjectStack> destination);
    void PlaceHands();

    float baseSpeed = 2.5f;
    int baseCapacity = 3;
    Engine::Ref<WobblingStackEx> stack;
    Engine::Ref<Engine::Object> leftHandTarget;  // either may be unset
    Engine::Ref<Engine::Object> rightHandTarget;
    ENGINE_FIELDS(EmployeeControllerEx, Walker, baseSpeed, baseCapacity, stack, leftHandTarget, rightHandTarget)

    Engine::Ref<Engine::Animator> animator;
    float IK_Weight = 0;  // how far the hands have gone to their targets
    int capacity = 0;
    StackType currentActivity = StackType::None;
};

}  // namespace Pebblewick::Tinderfall
