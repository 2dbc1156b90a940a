#pragma once

#include <optional>
#include <span>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/Navigation/TileBuilder.h"

namespace Engine {

/// The walkable surface of the loaded scenes. Private to this folder: see `Navigation.h`.
class NavMesh {
public:
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point{0.f};
    };

    NavMesh();

    /// Notes which tiles the scenery's latest changes have spoilt. Call once a frame.
    void TrackScenery();
    /// Builds the spoilt tiles that are due. The work waits until someone needs the mesh.
    void Refresh();
    /// Changes whenever a tile does, after which earlier places and paths mean nothing.
    unsigned Version() const { return version; }

    /// The walkable place nearest to `point` within `reach` of it.
    std::optional<Place> Nearest(Vec3 point, float reach);
    /// Fills `path` with the polygons from `start` to `goal`, or as near to it as one can get, and
    /// returns how many there are. `goal` is moved to where the path ends.
    int FindPath(const Place& start, Place& goal, std::span<dtPolyRef> path);

    dtNavMeshQuery* Query() { return &query; }
    const dtQueryFilter* Filter() const { return &filter; }

private:
    struct Spoilt {
        Tile tile;
        int wait = 0;  ///< Frames until it is due.
        int age = 0;   ///< Frames since it was first spoilt.
    };

    void NoteChanges();
    void Spoil(Tile tile, int wait);
    void Rebuild(Tile tile);

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    std::vector<Spoilt> spoilt;
    std::vector<Shape> scenery;
    unsigned version = 0;
};

}  // namespace Engine
