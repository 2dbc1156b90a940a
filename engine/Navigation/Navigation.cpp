/*
 * Answers one-off questions about the mesh and runs the frame's step, in which scenery changes are
 * noted before the agents move. Questions refresh the mesh first, so they bear the cost of any
 * tiles that are due.
 */
#include "engine/Navigation/Navigation.h"

#include "engine/Core/Global.h"
#include "engine/Navigation/Crowd.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Navigation/Route.h"

namespace Engine::Navigation {
namespace {

NavMesh& FreshMesh() {
    auto& mesh = Global<NavMesh>();
    mesh.Refresh();
    return mesh;
}

}  // namespace

std::optional<Vec3> Sample(Vec3 point, float reach) {
    const auto place = FreshMesh().Nearest(point, reach);
    return place ? std::optional(place->point) : std::nullopt;
}

std::optional<Way> FindWay(Vec3 from, Vec3 to) {
    // A character is a little wider than an agent and may not be able to touch a corner.
    constexpr float Rounded = 0.2f;

    auto& route = Global<Route>();
    if (!route.Plan(FreshMesh(), from, to)) return std::nullopt;

    Way way{.end = route.End(), .length = route.RemainingDistance()};
    // Corners within 0.2 m are passed over: with one at 0.1 m and the next at 3 m, the heading is
    // to the second. If all are that close, the last one counts.
    for (const Vec3& corner : route.Corners()) {
        way.heading = Normalized(Flat(corner - from));
        if (glm::length(Flat(corner - from)) > Rounded) break;
    }
    return way;
}

void Update(float seconds) {
    Global<NavMesh>().TrackScenery();
    Global<Crowd>().Update(seconds);
}

}  // namespace Engine::Navigation
