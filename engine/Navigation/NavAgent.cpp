/*
 * Drives an agent through four states. SetDestination and Warp only record a request, which the
 * crowd's next Update carries out, by Land or by Plan and then Walk. Each step moves the Route
 * along the mesh and writes its position, plus a shrinking offset, to the object. Stand is the
 * common way out, on arrival, failure, reset or switching off, and clears the motion so that the
 * velocity is exactly zero.
 */
#include "engine/Navigation/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Global.h"
#include "engine/Navigation/Crowd.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Navigation/Route.h"
#include "engine/Physics/Collider.h"
#include "engine/Scene/Object.h"

namespace Engine {

ENGINE_COMPONENT(NavAgent)

namespace {

constexpr float VeerRate = 5;  // per second
/// Nearer than this is there.
constexpr float Nearness = 0.015f;

}  // namespace

NavAgent::NavAgent() = default;

NavAgent::~NavAgent() = default;

void NavAgent::OnCreate() {
    if (auto* body = GetComponent<Collider>(); body && !body->IsTrigger()) body->SetMoving(true);
}

void NavAgent::OnEnable() {
    Global<Crowd>().Add(*this);
}

void NavAgent::OnDisable() {
    Global<Crowd>().Remove(*this);
    Stand();
}

void NavAgent::SetDestination(Vec3 point) {
    if (!IsActiveAndEnabled()) return;
    destination = point;
    state = State::Planning;
}

void NavAgent::ResetPath() {
    // A warped object still has to be set onto the mesh, so a reset leaves Landing in place.
    if (state != State::Landing) Stand();
}

void NavAgent::Warp(Vec3 position) {
    Object().SetPosition(position);
    Stand();
    state = State::Landing;
}

bool NavAgent::HasArrived() const {
    return !PathPending() && remainingDistance <= stoppingDistance && (!HasPath() || velocity == Vec3());
}

void NavAgent::SetStopped(bool stopped) {
    isStopped = stopped;
    if (!stopped) return;
    velocity = {};
    pace = 0;
}

Pedestrian NavAgent::AsPedestrian() const {
    return {Object().Position(), velocity, radius};
}

void NavAgent::Update(NavMesh& mesh, std::span<const Pedestrian> crowd, float seconds) {
    if (state == State::Landing) return Land(mesh);

    const bool wasMoved = glm::distance(Object().Position(), lastPosition) > Nearness;
    // `route` is made by the first Plan, and Walking is entered only from Plan, so the pointer is
    // set by the time the last test reads it. Plan may end in Stand, hence the fresh look at the
    // state below.
    if (state == State::Planning || wasMoved || !route->IsCurrent(mesh)) Plan(mesh);
    if (state == State::Walking && !isStopped && seconds > 0) Walk(mesh, crowd, seconds);
}

void NavAgent::Land(NavMesh& mesh) {
    if (const auto place = mesh.Nearest(Object().Position(), Route::Reach)) Object().SetPosition(place->point);
    Stand();
}

void NavAgent::Plan(NavMesh& mesh) {
    if (!route) route = std::make_unique<Route>();
    lastPosition = Object().Position();
    if (!route->Plan(mesh, lastPosition, destination)) return Stand();

    offMesh = lastPosition - route->Position();
    remainingDistance = route->RemainingDistance();
    state = State::Walking;
    if (remainingDistance <= stoppingDistance + Nearness && glm::length(Flat(offMesh)) <= Nearness) Stand();
}

void NavAgent::Walk(NavMesh& mesh, std::span<const Pedestrian> crowd, float seconds) {
    const float distanceLeft = std::max(remainingDistance - stoppingDistance, 0.f);
    // From v² = 2ad, the greatest speed from which the agent can still stop in time. With the
    // default 14 m/s² and 3.5 m/s it takes hold 0.4375 m before the stopping point.
    const float brakingSpeed = std::sqrt(2 * acceleration * distanceLeft);
    pace = std::min(MoveTowards(pace, speed, acceleration * seconds), brakingSpeed);

    if (!route->Corners().empty()) {
        const Vec3 heading = Normalized(Flat(route->Corners().front() - route->Position()));
        veer =
            MoveTowards(veer, Veer({lastPosition, velocity, radius}, heading, distanceLeft, crowd), VeerRate * seconds);
        route->Travel(mesh, std::min(pace * seconds, distanceLeft), veer);
    }
    offMesh = MoveTowards(offMesh, Vec3(), speed * seconds);
    remainingDistance = route->RemainingDistance();

    const Vec3 position = route->Position() + offMesh;
    // Measured from the real displacement, so an agent held back by a wall shows less than its
    // pace. `lastPosition` is renewed here, or the next Update would take this step for a move by
    // hand.
    velocity = Flat(position - std::exchange(lastPosition, position)) / seconds;
    Object().SetPosition(position);
    if (angularSpeed > 0 && pace > 0 && velocity != Vec3())
        Object().SetRotation(
            RotateTowards(Object().Rotation(), FromHeading(HeadingOf(velocity)), angularSpeed * seconds));

    const bool isThere = remainingDistance <= stoppingDistance + Nearness || route->Corners().empty();
    if (isThere && offMesh == Vec3()) Stand();
}

void NavAgent::Stand() {
    state = State::Standing;
    velocity = {};
    pace = veer = remainingDistance = 0;
}

}  // namespace Engine
