/*
 * Turns the scenery around one tile into Detour tile data by way of Recast. Voxels flattens each
 * shape into level sheets in a heightfield, Walkable keeps the open ground and shrinks it away
 * from walls and edges, TracePolygons outlines what is left, SampleHeights adds height detail and
 * Pack serialises the result. BuildTile runs these in order and returns empty data where there is
 * nothing to walk on. Library failures surface as exceptions through Check.
 */
#include "engine/Navigation/TileBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/Physics/Ground.h"

namespace Engine {
namespace {

constexpr int ClearanceCells = 2;  // between the mesh's edge and a wall
// The field reaches beyond the tile, so that walls just outside still push the mesh back and
// neighbouring tiles agree at their seam.
constexpr int BorderCells = ClearanceCells + 2;
constexpr int FieldCells = Tile::Cells + 2 * BorderCells;
constexpr float Border = BorderCells * Tile::CellSize;

constexpr float LayerHeight = 0.02f;
constexpr float Floor = -1.f;     // nothing lower is walked on
constexpr float Headroom = 1.5f;  // whatever starts higher is walked under
constexpr int ClimbLayers = static_cast<int>(Ground::MaxStep / LayerHeight) + 1;
// 2.5 m in layers of 0.02 m is 125, the whole height of the field. So anything rasterised above a
// piece of ground, at whatever height, leaves too little headroom and makes it unwalkable.
constexpr int HeadroomLayers = static_cast<int>((Headroom - Floor) / LayerHeight);

/// The library lifts a surface to the top of its layer, and by one more layer in the detail mesh.
constexpr float LibraryLift = 1.5f * LayerHeight;

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("A tile of the navigation mesh could not be built");
}

class Voxels {
public:
    explicit Voxels(const Bounds& space) {
        Check(rcCreateHeightfield(&context, *field, FieldCells, FieldCells, &space.min.x, &space.max.x, Tile::CellSize,
                                  LayerHeight));
    }

    /// Ground is laid at the height of its top. Anything else becomes a low roof over its footprint,
    /// which leaves no island to walk on inside it or on top of it.
    void Add(const Shape& shape) {
        const Bounds bounds = shape.Bounds();
        if (bounds.min.y >= Headroom || bounds.max.y <= Floor) return;
        const bool isGround = Ground::Includes(bounds);
        // Ground with its top at 0 is laid at -0.03, which is 48.5 layers above the floor of -1.
        // The library rounds that up to 49, at -0.02, and the detail mesh adds one layer, which
        // gives 0 again.
        const float height = isGround ? bounds.max.y - LibraryLift : Headroom - Ground::MaxStep;
        const unsigned char area = isGround ? RC_WALKABLE_AREA : RC_NULL_AREA;
        if (shape.kind == Shape::Kind::Box)
            AddBox(shape, height, area);
        else
            AddOval(bounds, height, area);
    }

    /// Where an agent's centre can be.
    Owned<rcCompactHeightfield> Walkable() {
        Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        // The filter marks spans in the heightfield, so it must run before the compact copy is
        // made from them. Erosion then works on the copy and takes two cells off each edge.
        rcFilterWalkableLowHeightSpans(&context, HeadroomLayers, *field);
        Check(rcBuildCompactHeightfield(&context, HeadroomLayers, ClimbLayers, *field, *open));
        Check(rcErodeWalkableArea(&context, ClearanceCells, *open));
        return open;
    }

private:
    /// Seen from above, the three faces that look up cover a box's whole footprint.
    void AddBox(const Shape& box, float height, unsigned char area) {
        constexpr float Upright = 1e-4f;
        const glm::mat3 axes = glm::mat3_cast(box.rotation);
        const auto half = [&](int axis) { return axes[axis % 3] * box.halfSize[axis % 3]; };
        for (int axis = 0; axis < 3; ++axis) {
            // An axis that lies level has its two faces on edge, with no area seen from above. An
            // unrotated box keeps only its y axis and gives one rectangle; one tilted by 45
            // degrees about x gives two.
            if (std::abs(axes[axis].y) < Upright) continue;
            const Vec3 middle = box.center + (axes[axis].y > 0.f ? half(axis) : -half(axis));
            const Vec3 u = half(axis + 1);
            const Vec3 v = half(axis + 2);
            std::array face{middle - u - v, middle + u - v, middle + u + v, middle - u + v};
            AddPolygon(face, height, area);
        }
    }

    // Twelve points, 30 degrees apart, stand for the round outline. They lie on it, so the middles
    // of the edges fall short, at cos 15° or about 0.97 of the radius.
    void AddOval(const Bounds& bounds, float height, unsigned char area) {
        std::array<Vec3, 12> rim;
        for (size_t i = 0; i < rim.size(); ++i) {
            const float angle = 2 * Pi * static_cast<float>(i) / rim.size();
            rim[i] = bounds.Center() + bounds.Extents() * Vec3(std::cos(angle), 0.f, std::sin(angle));
        }
        AddPolygon(rim, height, area);
    }

    // Flattens the caller's corners in place, then fans out triangles from the first one, which
    // fills the outline only if it is convex. Four corners give two triangles, twelve give ten.
    void AddPolygon(std::span<Vec3> corners, float height, unsigned char area) {
        for (Vec3& corner : corners) corner.y = height;
        for (size_t i = 2; i < corners.size(); ++i)
            Check(rcRasterizeTriangle(&context, &corners[0].x, &corners[i - 1].x, &corners[i].x, area, *field));
    }

    rcContext context{false};
    Owned<rcHeightfield> field{rcAllocHeightfield(), rcFreeHeightField};
};

Owned<rcPolyMesh> TracePolygons(rcCompactHeightfield& walkable) {
    constexpr int SmallestIsland = 16;  // cells
    constexpr float EdgeError = 0.9f;   // cells
    rcContext context(false);
    Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Check(rcBuildRegionsMonotone(&context, walkable, BorderCells, SmallestIsland, Tile::Cells * Tile::Cells));
    Check(rcBuildContours(&context, walkable, EdgeError, 0, *contours));
    // Without contours the mesh stays as allocated, with no polygons, which BuildTile takes for an
    // empty tile.
    if (contours->nconts > 0) Check(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    return polygons;
}

Owned<rcPolyMeshDetail> SampleHeights(const rcPolyMesh& polygons, const rcCompactHeightfield& walkable) {
    constexpr float SampleDistance = 0.9f;
    constexpr float HeightError = 0.04f;
    rcContext context(false);
    Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    Check(rcBuildPolyMeshDetail(&context, polygons, walkable, SampleDistance, HeightError, *heights));
    return heights;
}

TileData Pack(Tile tile, rcPolyMesh& polygons, const rcPolyMeshDetail& heights) {
    std::fill_n(polygons.flags, polygons.npolys, 1);  // queries pass over polygons without a flag
    polygons.bmin[1] += LayerHeight;                  // level with the detail mesh
    polygons.bmax[1] += LayerHeight;

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = heights.meshes;
    params.detailVerts = heights.verts;
    params.detailVertsCount = heights.nverts;
    params.detailTris = heights.tris;
    params.detailTriCount = heights.ntris;
    params.tileX = tile.x;
    params.tileY = tile.z;
    std::copy_n(polygons.bmin, 3, params.bmin);
    std::copy_n(polygons.bmax, 3, params.bmax);
    params.walkableHeight = Headroom;
    params.walkableRadius = ClearanceCells * Tile::CellSize;
    params.walkableClimb = Ground::MaxStep;
    params.cs = Tile::CellSize;
    params.ch = LayerHeight;

    TileData data;
    // Copies the arrays that `params` points to, so `polygons` and `heights` may be freed
    // afterwards. The new buffer belongs to whoever receives the TileData.
    Check(dtCreateNavMeshData(&params, &data.bytes, &data.size));
    return data;
}

}  // namespace

std::pair<Tile, Tile> Tile::Around(const Bounds& bounds) {
    constexpr float Farthest = 22.f;  // tiles from the origin: the mesh has room for no more
    const auto index = [&](float metres) {
        // Indices from -22 to 22 make at most 45 x 45 = 2025 tiles, within the mesh's 2048. The
        // clamp comes before the cast, which is undefined for infinity, and `fmax` turns a NaN
        // into -22.
        return static_cast<int>(std::floor(std::fmin(std::fmax(metres / Size, -Farthest), Farthest)));
    };
    // Widened by the border, because a shape just outside a tile still affects the mesh at its
    // edge.
    return {{index(bounds.min.x - Border), index(bounds.min.z - Border)},
            {index(bounds.max.x + Border), index(bounds.max.z + Border)}};
}

Bounds Tile::Surroundings() const {
    const Vec3 corner(static_cast<float>(x) * Size, 0.f, static_cast<float>(z) * Size);
    return {corner + Vec3(-Border, Floor, -Border), corner + Vec3(Size + Border, Headroom, Size + Border)};
}

TileData BuildTile(Tile tile, std::span<const Shape> scenery) {
    if (std::ranges::none_of(scenery, [](const Shape& shape) { return Ground::Includes(shape.Bounds()); })) return {};

    Voxels voxels(tile.Surroundings());
    for (const Shape& shape : scenery) voxels.Add(shape);
    const auto walkable = voxels.Walkable();
    const auto polygons = TracePolygons(*walkable);
    if (polygons->npolys == 0) return {};
    return Pack(tile, *polygons, *SampleHeights(*polygons, *walkable));
}

}  // namespace Engine
