/*
 * Drives a car down the waypoint list from the last index towards its place in the queue. Init
 * starts the first leg, and each finished leg calls MoveToNextWayPoint, which starts another,
 * places the order at place 0, or leaves the car waiting until UpdateQueue lowers its place.
 */
#include "floor/Scripts/Controllers/CarController.h"

#include "engine/Core/Random.h"
#include "floor/Scripts/Core/PoolManagerEx.h"
#include "floor/Scripts/Core/RestaurantManager.h"
#include "floor/Scripts/Core/Toss.h"
#include "floor/Scripts/Core/Waypoints.h"
#include "floor/Scripts/UI/OrderInfo.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(CarController)

void CarController::Init(const Waypoints& queuePoints, Vec3 exit, int place) {
    waypoints = queuePoints.GetPoints();
    exitPoint = exit;
    queueNumber = place;
    currentWaypointIndex = queuePoints.GetPointCount() - 1;
    DriveToWayPoint();
}

void CarController::UpdateQueue() {
    --queueNumber;
    // One that is under way learns of its new place at the next point.
    if (!isDriving) MoveToNextWayPoint();
}

void CarController::DriveToWayPoint() {
    Move(waypoints.at(currentWaypointIndex), [this] { MoveToNextWayPoint(); });
}

void CarController::MoveToNextWayPoint() {
    // With six points and place 2 the car passes 5, 4 and 3 and waits at 2; moved up to place 1,
    // it drives one more leg.
    if (currentWaypointIndex > queueNumber) {
        --currentWaypointIndex;
        DriveToWayPoint();
    } else if (queueNumber == 0) {
        PlaceOrder();
    }
}

void CarController::Move(Vec3 targetPoint, std::function<void()> onComplete) {
    // Only one leg runs at a time: a call during another leg is dropped along with its callback.
    if (std::exchange(isDriving, true)) return;
    // At the default speeds, 10 units take 2 seconds to drive, and the turn is over after 0.67.
    const float way = distance(Object().Position(), targetPoint);
    Sequence(this)
        .Append(Tweens::Move(Object(), targetPoint, way / movingSpeed).SetEase(Ease::Linear))
        .Join(Tweens::LookAt(Object(), targetPoint, way / turningSpeed).SetEase(Ease::Linear))
        .OnComplete([this, onComplete = std::move(onComplete)] {
            // Cleared before the callback, which may start the next leg and would otherwise be
            // turned away by Move.
            isDriving = false;
            onComplete();
        });
}

void CarController::PlaceOrder() {
    orderCount = Random().Between(1, maxOrder - 1);
    hasOrder = true;
    ShowOrder();
}

void CarController::FillOrder(Engine::Object& package) {
    PoolManagerEx::Instance()->ReturnAfterJump(package, Object().Position() + Axis::Up * 3.f, TossHeight, LongToss);
    --orderCount;
    ShowOrder();
}

void CarController::ShowOrder() const {
    OrderInfo& orderInfo = RestaurantManager::Instance()->PackageOrderInfo();
    if (orderCount > 0) {
        orderInfo.ShowInfo(Object(), orderCount);
    } else {
        orderInfo.HideInfo();
    }
}

void CarController::Leave() {
    Move(exitPoint, [this] { Object().Destroy(); });
}

}  // namespace Pebblewick::Tinderfall
