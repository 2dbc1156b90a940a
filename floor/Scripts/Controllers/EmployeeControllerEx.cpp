/*
 * Runs a floor worker as a series of randomly drawn jobs. While no job is under way,
 * HandleActivity draws one each frame; the job looks for a pile with items and, unless it is
 * trash, a stack with room, then starts Carry. Carry walks to the pile, runs Load and then Unload,
 * and holds currentActivity from start to end, which keeps a second job from starting.
 */
#include "floor/Scripts/Controllers/EmployeeControllerEx.h"

#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "engine/Core/Waits.h"
#include "floor/Scripts/Core/RestaurantManager.h"
#include "floor/Scripts/Core/WobblingStackEx.h"
#include "floor/Scripts/Interactables/ObjectPile.h"
#include "floor/Scripts/Interactables/ObjectStack.h"
#include "floor/Scripts/Interactables/TrashBin.h"
#include "game/Utils/Chance.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(EmployeeControllerEx)

namespace {

// Seconds between two items, and of rest after the last.
constexpr float HandlingTime = 0.03f;
constexpr float RestTime = 0.5f;

bool HasItems(const ObjectPile& pile) {
    return pile.Object().IsActiveInScene() && pile.Count() > 0;
}

bool HasRoom(const ObjectStack& stack) {
    return stack.Object().IsActiveInScene() && stack.HasRoom();
}

}  // namespace

void EmployeeControllerEx::OnCreate() {
    Walker::OnCreate();
    animator = RequireComponent<Animator>();
}

void EmployeeControllerEx::OnFirstFrame() {
    RestaurantManager::Instance()->OnUpgrade.Subscribe(this, &EmployeeControllerEx::UpdateStats);
    // The subscription covers later upgrades; this call takes in the levels that the floor already
    // has.
    UpdateStats();
}

void EmployeeControllerEx::UpdateStats() {
    const RestaurantManager& floor = *RestaurantManager::Instance();
    // With a base speed of 2.5, level 3 gives 2.8. Capacity grows by a whole item per level, so a
    // base of 3 at level 2 gives 5.
    agent->SetSpeed(baseSpeed + 0.1f * static_cast<float>(floor.GetUpgradeLevel(Upgrade::EmployeeSpeed)));
    capacity = baseCapacity + floor.GetUpgradeLevel(Upgrade::EmployeeCapacity);
}

void EmployeeControllerEx::OnFrame() {
    constexpr AnimatorParameter IsMovingParameter = "IsMoving";
    animator->SetBool(IsMovingParameter, IsMoving());
    HandleActivity();
    PlaceHands();
}

void EmployeeControllerEx::HandleActivity() {
    if (currentActivity != StackType::None) return;
    // A job that finds nothing to do returns without starting a routine, and the next frame draws
    // again.
    switch (Random().Below(3)) {
        case 0: return CleanTable();
        case 1: return RefillFood();
        default: return RefillPackage();
    }
}

void EmployeeControllerEx::CleanTable() {
    const RestaurantManager& floor = *RestaurantManager::Instance();
    // A null destination stands for the bin, so the job is taken only while the floor has one.
    if (const auto pile = PickAmong(floor.TrashPiles, HasItems); pile && floor.TrashBin)
        StartRoutine(Carry(pile, nullptr));
}

void EmployeeControllerEx::RefillFood() {
    const RestaurantManager& floor = *RestaurantManager::Instance();
    const auto destination = PickAmong(floor.FoodStacks, HasRoom);
    if (!destination) return;
    if (const auto pile = PickAmong(floor.FoodPiles, HasItems)) StartRoutine(Carry(pile, destination));
}

void EmployeeControllerEx::RefillPackage() {
    const RestaurantManager& floor = *RestaurantManager::Instance();
    if (floor.PackageStack && HasRoom(*floor.PackageStack) && floor.PackagePile && HasItems(*floor.PackagePile)) {
        StartRoutine(Carry(floor.PackagePile, floor.PackageStack));
    }
}

Routine EmployeeControllerEx::Carry(Ref<ObjectPile> pile, Ref<ObjectStack> destination) {
    currentActivity = pile->StackType();
    agent->SetDestination(pile->Object().Position());
    // The pile may be emptied while the worker is still walking, which ends the trip early.
    co_await Until([&] { return HasArrived() || pile->Count() == 0; });
    if (HasArrived()) co_await Load(pile, destination);
    if (stack->Height() > 0) {
        co_await Unload(destination);
    } else {
        // Nothing was picked up, so what is left of the walk to the pile is called off.
        agent->ResetPath();
    }
    currentActivity = StackType::None;
}

// It takes only what there will be room for. Left holding the rest at a counter whose guests wait for a clean table,
// it would never get to clean one.
Routine EmployeeControllerEx::Load(Ref<ObjectPile> pile, Ref<ObjectStack> destination) {
    // The limits are read anew for each item, so a capacity upgrade counts even during loading.
    while (pile->Count() > 0 && stack->Height() < capacity && (!destination || destination->HasRoom())) {
        // Announces the item to the destination before it is taken; Unload lowers the count again
        // for each item it puts down.
        if (destination) ++destination->Expected;
        pile->RemoveAndStackObject(*stack);
        co_await Seconds(HandlingTime);
    }
    co_await Seconds(RestTime);
}

Routine EmployeeControllerEx::Unload(Ref<ObjectStack> destination) {
    const Ref<TrashBin> bin = RestaurantManager::Instance()->TrashBin;
    agent->SetDestination((destination ? destination->Object() : bin->Object()).Position());
    co_await Until([this] { return HasArrived(); });
    // While the destination is full the worker keeps its items and tries again after each pause,
    // so it stays in this job until the stack is empty.
    while (stack->Count() > 0) {
        if (!destination) {
            bin->ThrowToBin(*stack);
        } else if (!destination->IsFull()) {
            --destination->Expected;
            destination->AddToStack(*stack->RemoveFromStack());
        }
        // This wait also covers the turns in which nothing was put down. Without it, a full
        // destination would keep the loop running without ever giving the frame back.
        co_await Seconds(HandlingTime);
    }
    co_await Seconds(RestTime);
}

void EmployeeControllerEx::PlaceHands() {
    constexpr float ReachSpeed = 3.5f;
    // The weight moves towards 1 while something is carried and back to 0 after. At 3.5 per second
    // the full way takes about 0.29 seconds, and once it is there the animator is left alone.
    const float wanted = stack->Height() > 0 ? 1 : 0;
    if (IK_Weight == wanted) return;
    IK_Weight = MoveTowards(IK_Weight, wanted, ReachSpeed * Time::Delta());
    if (leftHandTarget) animator->SetReach("handL", leftHandTarget, IK_Weight);
    if (rightHandTarget) animator->SetReach("handR", rightHandTarget, IK_Weight);
}

}  // namespace Pebblewick::Tinderfall
