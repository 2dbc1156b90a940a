/*
 * Moves a gathered item from the ground into a column. DropItem throws it and, once it lands, sets
 * isGetable and starts WaitForPlayer. From then on the player's nearness and an employee's
 * ExecuteTask compete for it, and both end in Join. isGetable is the shared gate: Join and the
 * forced despawn clear it, which shuts out the other taker and ends the wait.
 */
#include "game/Component/Stack/GatheredStackItem.h"

#include "engine/Animation/Tween.h"
#include "engine/Core/Random.h"
#include "engine/Core/Waits.h"
#include "engine/Navigation/Navigation.h"
#include "game/Component/Stack/GatheredStack.h"
#include "game/Controllers/EmployeeController.h"
#include "game/Controllers/PlayerController.h"
#include "game/Managers/DropItemManager.h"
#include "game/Managers/EmployeeManager.h"
#include "game/Managers/GameManager.h"
#include "game/Utils/Chance.h"

using namespace Engine;

ENGINE_COMPONENT(GatheredStackItem)

namespace {

/// A few steps from `start` for the player: never in or behind a wall, nor in the water.
Vec3 LandingPlace(Vec3 start) {
    constexpr float ScatterRadius = 2;
    constexpr float LongestWalk = 3;
    const Vec3 aim = RandomPointAround(start, ScatterRadius);
    const auto way = Navigation::FindWay(start, aim);
    if (!way) return aim;
    // A walk of 3.5 to a point about 2 away is a detour round something, so the item then lands at
    // `start` itself. Otherwise it keeps the height of `start`.
    return way->length > LongestWalk ? start : start + Flat(way->end - start);
}

}  // namespace

void GatheredStackItem::OnCreate() {
    EmployeeManager::Instance()->AddTask(*this);
}

void GatheredStackItem::Nestle(int place) {
    // Head to tail and a little askew, in a column that bows from side to side.
    constexpr float Bow = 0.24f;
    constexpr float BowPerPlace = 0.42f;  // radians
    constexpr float Lean = 13;
    constexpr float Askew = 21;
    constexpr float AskewPerPlace = 2.2f;  // radians
    if (!look) return;
    const auto height = static_cast<float>(place);
    const float heading = 180 * height + Askew * std::sin(AskewPerPlace * height);
    // Place 0 gives no offset, lean or turn. Place 7 is near the widest bow, 0.24 * (1 - cos 2.94)
    // / 2 or about 0.238, and there the lean has shrunk to about 2.6 degrees.
    look->SetLocalPosition(Axis::Right * (Bow * (1 - std::cos(BowPerPlace * height)) / 2));
    look->SetLocalRotation(FromEuler({0, 0, -Lean * std::sin(BowPerPlace * height)}) * FromHeading(heading));
}

void GatheredStackItem::DropItem(Vec3 position) {
    constexpr float JumpHeight = 5;
    constexpr float JumpTime = 0.3f;
    DropItemManager::Instance()->AddDropItem(*this);
    isGetable = false;
    // Takes out the bow and lean left from its place in a column.
    Nestle(0);

    Vec3 angles = Object().EulerAngles();
    angles.y = static_cast<float>(Random().Below(360));
    Object().SetEulerAngles(angles);
    Object().SetPosition(position);

    Tweens::Kill(Object());
    Tweens::Jump(Object(), LandingPlace(position), JumpHeight, 1, JumpTime).OnComplete([this] {
        isGetable = true;
        StartRoutine(WaitForPlayer());
    });
}

void GatheredStackItem::OnForcedDespawnByLimit() {
    Tweens::Kill(Object());
    isGetable = false;
}

Routine GatheredStackItem::WaitForPlayer() {
    const Ref<PlayerController> player = GameManager::Instance()->Player();
    co_await Until([&] {
        if (!isGetable) return true;
        const bool isNear = LengthSquared(player->Object().Position() - Position()) < PickUpDistance * PickUpDistance;
        return isNear && player->IsAlive() && player->HasRoom();
    });
    // The wait also ends when an employee took the item or the limit removed it, so the gate is
    // tested again.
    if (isGetable) Join(player->GatheredStack());
}

void GatheredStackItem::ExecuteTask(EmployeeController& employee) {
    // With a full column the item stays on the ground, still getable.
    if (isGetable && employee.Stack().Count() < employee.Capacity()) Join(employee.Stack());
}

void GatheredStackItem::Join(GatheredStack& column) {
    isGetable = false;
    column.AddToStack(*this);
    DropItemManager::Instance()->RemoveDropItem(*this);
}
