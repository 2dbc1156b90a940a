#include "engine/Navigation/Route.h"

#include <new>

#include "engine/Navigation/Avoidance.h"
#include "engine/Navigation/NavMesh.h"

namespace Engine {
namespace {

constexpr int MaxPolygons = 256;
constexpr float ShortcutInterval = 1.f;
constexpr float TurningBack = -0.5f;  // the cosine of the turn
constexpr float ShortcutRange = 20.f;
/// The corridor counts a corner as passed from 0.01 away. A step that ends there must go all the way, or a slow
/// agent turns too early, into the wall, and slides back for ever.
constexpr float CornerReach = 0.011f;

Vec3 ToVec3(const float* xyz) {
    return {xyz[0], xyz[1], xyz[2]};
}

}  // namespace

Route::Route() {
    if (!corridor.init(MaxPolygons)) throw std::bad_alloc();
}

bool Route::Plan(NavMesh& mesh, Vec3 from, Vec3 to) {
    const auto start = mesh.Nearest(from, Reach);
    if (!start) return false;

    NavMesh::Place goal = mesh.Nearest(to, Reach).value_or(*start);
    std::array<dtPolyRef, MaxPolygons - 1> path;
    const int count = mesh.FindPath(*start, goal, path);
    if (count == 0) return false;

    corridor.reset(start->polygon, &start->point.x);
    corridor.setCorridor(&goal.point.x, path.data(), count);
    meshVersion = mesh.Version();
    isAstray = false;
    FindCorners(mesh);
    CutCorners(mesh);
    return true;
}

bool Route::IsCurrent(const NavMesh& mesh) const {
    return !isAstray && meshVersion == mesh.Version();
}

void Route::Travel(NavMesh& mesh, float distance, float veer) {
    sinceShortcut += distance;
    for (int leg = 0; leg < MaxCorners && distance > 0 && cornerCount > 0; ++leg) {
        const Vec3 toCorner = Flat(corners[0] - Position());
        const float length = glm::length(toCorner);
        const Vec3 heading = Normalized(toCorner);
        const bool reachesCorner = length <= distance + CornerReach;
        const Vec3 step = reachesCorner ? toCorner : Normalized(heading + RightOf(heading) * veer) * distance;
        const Vec3 wanted = Position() + step;
        corridor.movePosition(&wanted.x, mesh.Query(), mesh.Filter());
        FindCorners(mesh);
        distance -= length;

        // Moving along the seam of two polygons, or veering off a point where several meet, can leave the corridor
        // leading back to a corner just passed.
        const Vec3 onward = Normalized(Flat(corners[0] - Position()));
        isAstray = cornerCount > 0 && glm::dot(onward, Normalized(step)) < TurningBack;
        if (isAstray) return;
    }
    if (sinceShortcut > ShortcutInterval) CutCorners(mesh);
}

Vec3 Route::Position() const {
    return ToVec3(corridor.getPos());
}

Vec3 Route::End() const {
    return ToVec3(corridor.getTarget());
}

float Route::RemainingDistance() const {
    float distance = 0.f;
    Vec3 last = Position();
    for (const Vec3& corner : Corners()) {
        distance += glm::length(Flat(corner - last));
        last = corner;
    }
    return distance + glm::length(Flat(End() - last));
}

void Route::FindCorners(NavMesh& mesh) {
    std::array<unsigned char, MaxCorners> flags;
    std::array<dtPolyRef, MaxCorners> polygons;
    cornerCount =
        corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), MaxCorners, mesh.Query(), mesh.Filter());
}

/// Drops a turn that only the layout of the polygons asked for.
void Route::CutCorners(NavMesh& mesh) {
    sinceShortcut = 0.f;
    if (cornerCount < 2) return;

    const float range = glm::min(glm::length(Flat(corners[1] - Position())), ShortcutRange);
    corridor.optimizePathVisibility(&corners[1].x, range, mesh.Query(), mesh.Filter());
    FindCorners(mesh);
}

}  // namespace Engine
