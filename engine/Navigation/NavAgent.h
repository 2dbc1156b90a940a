#pragma once

#include <memory>
#include <span>

#include "engine/Scene/Component.h"

namespace Engine {

class NavMesh;
class Route;
struct Pedestrian;

/// Walks its object across the navigation mesh to a destination, facing the way it goes. One that cannot get there
/// goes as near as it can and has then arrived. Switching it off forgets the destination. The object may be moved by
/// hand at any time.
class NavAgent : public Component {
public:
    NavAgent();
    ~NavAgent() override;

    /// The path is found later in the frame. Ignored while the agent is switched off.
    void SetDestination(Vec3 point);
    Vec3 Destination() const { return destination; }
    /// Forgets the destination and stands still.
    void ResetPath();
    /// Puts the object there at once and forgets the destination. Later in the frame it is set onto the mesh.
    void Warp(Vec3 position);

    bool PathPending() const { return state == State::Planning; }
    bool HasPath() const { return state == State::Walking; }
    /// Along the path; 0 without one. Far from the end it may fall short by the bends after the next few.
    float RemainingDistance() const { return remainingDistance; }
    /// Nothing is pending, the agent is within its stopping distance of the path's end, and it stands.
    bool HasArrived() const;

    /// Exactly zero while it stands.
    Vec3 Velocity() const { return velocity; }
    /// A stopped agent stands at once and keeps its destination for when it is let go.
    bool IsStopped() const { return isStopped; }
    void SetStopped(bool stopped);

    float Speed() const { return speed; }
    void SetSpeed(float metresPerSecond) { speed = metresPerSecond; }

private:
    friend class Crowd;

    enum class State { Standing, Landing, Planning, Walking };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsIdle() const { return state == State::Standing || (state == State::Walking && isStopped); }
    Pedestrian AsPedestrian() const;
    void Update(NavMesh& mesh, std::span<const Pedestrian> crowd, float seconds);
    void Land(NavMesh& mesh);
    void Plan(NavMesh& mesh);
    void Walk(NavMesh& mesh, std::span<const Pedestrian> crowd, float seconds);
    void Stand();

    float speed = 3.5f;
    float acceleration = 14;   // also of braking
    float angularSpeed = 540;  // degrees per second; 0 leaves the rotation alone
    float stoppingDistance = 0;
    float radius = 0.3f;  // the room that other agents leave it
    ENGINE_FIELDS(NavAgent, Component, speed, acceleration, angularSpeed, stoppingDistance, radius)

    State state = State::Standing;
    bool isStopped = false;
    std::unique_ptr<Route> route;
    Vec3 destination;
    Vec3 velocity;
    Vec3 lastPosition;  // where the agent left its object
    Vec3 offMesh;       // from the route to the object, which is drawn onto the mesh as it walks
    float pace = 0;     // the speed that it is trying for
    float veer = 0;
    float remainingDistance = 0;
};

}  // namespace Engine
