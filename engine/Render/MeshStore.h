#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/Assets/Asset.h"
#include "engine/Render/Coloring.h"
#include "engine/Render/Frustum.h"
#include "engine/Render/Gl.h"

namespace Engine {

class Model;
struct Mesh;

/// Which passes a triangle takes part in. A mesh keeps its triangles in this order.
enum class Solidity { CastsShadow, CastsNone, Water, SeeThrough };

/// A mesh in one colouring, arranged for drawing.
struct StoredMesh {
    struct Vertex {
        Vec3 position;
        std::array<std::int16_t, 3> normal;
        std::uint16_t copy;
        std::array<std::uint8_t, 4> color;
        std::array<std::uint8_t, 4> traits;
    };

    /// Neighbouring triangles that are culled together.
    struct Chunk {
        Solidity solidity;
        Bounds bounds;
        std::uint32_t first;
        std::uint32_t count;
    };

    /// The mesh's vertices in the shared buffer, stamped with a number of their own.
    struct Copy {
        std::uint16_t number;
        std::uint32_t firstVertex;
    };

    /// A wide mesh is cut into chunks by area.
    StoredMesh(const Mesh& mesh, const Coloring& coloring, bool wide);

    Asset<Model> model;  ///< Keeps the address by which the store knows it from being reused.
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Chunk> chunks;
    bool wide;
    int order = 0;  ///< Among the store's meshes.
    std::vector<Copy> copies;
    std::optional<Gl::Geometry> alone;  ///< For instanced draws.
};

/// Keeps meshes on the graphics card. Those that show only a few times share one vertex buffer, a copy to each
/// showing, so that any choice of them is a single draw.
class MeshStore {
public:
    MeshStore();

    /// The reference lasts as long as the store.
    StoredMesh& Get(const Asset<Model>& model, const Coloring& coloring);
    /// The mesh's `index`th copy in the shared buffer, or null when no more copies can be numbered.
    const StoredMesh::Copy* CopyOf(StoredMesh& mesh, std::size_t index);
    Gl::Geometry& Alone(StoredMesh& mesh);
    Gl::Geometry& Shared() { return shared; }

    /// Copies are numbered from 0 up to this.
    std::size_t CopyCount() const { return copyCount; }
    std::size_t SharedVertexCount() const { return sharedVertexCount; }

private:
    std::map<const Model*, std::map<Coloring, StoredMesh>> meshes;
    Gl::Geometry shared;
    int meshCount = 0;
    std::size_t copyCount = 0;
    std::size_t sharedVertexCount = 0;
};

}  // namespace Engine
