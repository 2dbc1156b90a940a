/*
 * Keeps a tiled Detour mesh in step with the physics scenery and answers nearest-point and path
 * queries on it. Scenery changes pass through NoteChanges into a list of spoilt tiles, which
 * TrackScenery counts down once a frame and Refresh rebuilds when due. Polygon references do not
 * survive a rebuild of their tile, so callers refresh first and compare versions later.
 */
#include "engine/Navigation/NavMesh.h"

#include <algorithm>
#include <cfloat>
#include <new>

#include "engine/Core/Global.h"
#include "engine/Physics/PhysicsWorld.h"

namespace Engine {
namespace {

constexpr int MaxTiles = 2048;
constexpr int MaxPolygonsInTile = 1024;
constexpr int MaxSearchNodes = 2048;

/// A station that bounces into place spoils its tiles in every frame. They are built once it has
/// come to rest, and now and then if it never does.
constexpr int FramesAtRest = 6;
constexpr int LongestWait = 90;

}  // namespace

NavMesh::NavMesh() {
    const dtNavMeshParams params{{0.f, 0.f, 0.f}, Tile::Size, Tile::Size, MaxTiles, MaxPolygonsInTile};
    if (dtStatusFailed(mesh.init(&params)) || dtStatusFailed(query.init(&mesh, MaxSearchNodes))) throw std::bad_alloc();
}

void NavMesh::TrackScenery() {
    for (Spoilt& entry : spoilt) {
        // Runs before NoteChanges puts the wait back to 6 for a tile whose scenery still moves.
        // Such a tile would never fall due, but at age 90 its wait drops to 0, and Spoil then
        // leaves it there.
        if (entry.wait > 0) entry.wait = ++entry.age < LongestWait ? entry.wait - 1 : 0;
    }
    NoteChanges();
}

void NavMesh::NoteChanges() {
    auto& changes = Global<PhysicsWorld>().SceneryChanges();
    for (const SceneryChange& change : changes) {
        const auto [low, high] = Tile::Around(change.bounds);
        for (int z = low.z; z <= high.z; ++z)
            for (int x = low.x; x <= high.x; ++x) Spoil({x, z}, change.isMove ? FramesAtRest : 0);
    }
    changes.clear();
}

void NavMesh::Spoil(Tile tile, int wait) {
    const auto entry = std::ranges::find(spoilt, tile, &Spoilt::tile);
    if (entry == spoilt.end())
        spoilt.push_back({tile, wait});
    else if (entry->wait > 0)
        entry->wait = wait;
}

void NavMesh::Refresh() {
    NoteChanges();
    const auto isDue = [](const Spoilt& entry) { return entry.wait == 0; };
    for (const Spoilt& entry : spoilt) {
        if (isDue(entry)) Rebuild(entry.tile);
    }
    std::erase_if(spoilt, isDue);
}

void NavMesh::Rebuild(Tile tile) {
    ++version;
    if (const dtTileRef old = mesh.getTileRefAt(tile.x, tile.z, 0)) mesh.removeTile(old, nullptr, nullptr);

    Global<PhysicsWorld>().FindScenery(tile.Surroundings(), scenery);
    const TileData data = BuildTile(tile, scenery);
    // On success the mesh owns the bytes and frees them with the tile; on failure they are still
    // ours to free.
    if (data.bytes && dtStatusFailed(mesh.addTile(data.bytes, data.size, DT_TILE_FREE_DATA, 0, nullptr)))
        dtFree(data.bytes);
}

std::optional<NavMesh::Place> NavMesh::Nearest(Vec3 point, float reach) {
    // Most points are on the mesh or beside it, where a narrow search is much cheaper.
    constexpr float NarrowReach = 0.75f;
    for (const float range : {std::min(NarrowReach, reach), reach}) {
        const Vec3 halfSize(range);
        Place place;
        query.findNearestPoly(&point.x, &halfSize.x, &filter, &place.polygon, &place.point.x);
        // The search covers a box, whose corners lie beyond `range`, so the distance is tested
        // too. A hit within 0.75 m is final, as whatever the narrow box missed is farther off.
        if (place.polygon && glm::distance(point, place.point) <= range) return place;
    }
    return std::nullopt;
}

int NavMesh::FindPath(const Place& start, Place& goal, std::span<dtPolyRef> path) {
    const int capacity = static_cast<int>(path.size());
    int count = 0;

    // The search measures from edge to edge and may bend a way that is in fact straight.
    float blockedAt = 0.f;
    Vec3 wallNormal;
    query.raycast(start.polygon, &start.point.x, &goal.point.x, &filter, &blockedAt, &wallNormal.x, path.data(), &count,
                  capacity);
    // FLT_MAX means that the ray met no wall. The ray ignores height, so the last polygon is
    // compared as well, in case it ended on another level.
    if (blockedAt == FLT_MAX && count > 0 && path[count - 1] == goal.polygon) return count;

    query.findPath(start.polygon, goal.polygon, &start.point.x, &goal.point.x, &filter, path.data(), &count, capacity);
    // A path that stops short ends as near as the search could get, so the goal is moved onto its
    // last polygon.
    if (count > 0 && path[count - 1] != goal.polygon) {
        const Vec3 wanted = goal.point;
        goal.polygon = path[count - 1];
        query.closestPointOnPoly(goal.polygon, &wanted.x, &goal.point.x, nullptr);
    }
    return count;
}

}  // namespace Engine
