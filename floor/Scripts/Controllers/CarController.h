#pragma once

#include <functional>
#include <vector>

#include "engine/Scene/Component.h"

namespace Pebblewick::Tinderfall {

class Waypoints;

/// Drives up the drive-thru's queue point by point, orders at the window, and is destroyed at the exit.
class CarController : public Engine::Component {
public:
    /// Sets out for its place in the queue, where 0 is the window.
    void Init(const Waypoints& queuePoints, Engine::Vec3 exit, int place);
    /// Moves up by one place.
    void UpdateQueue();
    void FillOrder(Engine::Object& package);
    void Leave();

    /// Stays true once it has ordered.
    bool HasOrder() const { return hasOrder; }
    /// Packages still to be served.
    int OrderCount() const { return orderCount; }

private:
    void DriveToWayPoint();
    void MoveToNextWayPoint();
    void Move(Engine::Vec3 targetPoint, std::function<void()> onComplete);
    void PlaceOrder();
    void ShowOrder() const;

    float movingSpeed = 5;
    float turningSpeed = 15;
    int maxOrder = 5;  // one more than it ever orders
    ENGINE_FIELDS(CarController, Component, movingSpeed, turningSpeed, maxOrder)

    std::vector<Engine::Vec3> waypoints;
    Engine::Vec3 exitPoint{0};
    int queueNumber = 0;
    int currentWaypointIndex = 0;
    bool isDriving = false;
    bool hasOrder = false;
    int orderCount = 0;
};

}  // namespace Pebblewick::Tinderfall
