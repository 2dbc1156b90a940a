/*
 * Turns a model's mesh and a colouring into packed vertices and chunks of triangles, once for each
 * pair, and sends them to the graphics card on demand. `Get` finds or builds the mesh; after that
 * `CopyOf` appends numbered copies of its vertices to the shared buffer, and `Alone` gives it a
 * buffer of its own. Copies are not taken out again, so both counts only grow.
 */
#include "engine/Render/MeshStore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "engine/Assets/Model.h"

namespace Engine {
namespace {

constexpr float WideMetres = 5.f;
constexpr float ChunkMetres = 1.5f;

using ChunkKey = std::tuple<Solidity, int, int>;

Gl::Geometry MakeGeometry() {
    using Stored = StoredMesh::Vertex;
    return Gl::Geometry(sizeof(Stored), {{3, GL_FLOAT, false, offsetof(Stored, position)},
                                         {3, GL_SHORT, true, offsetof(Stored, normal)},
                                         {1, GL_UNSIGNED_SHORT, false, offsetof(Stored, copy)},
                                         {4, GL_UNSIGNED_BYTE, true, offsetof(Stored, color)},
                                         {3, GL_UNSIGNED_BYTE, false, offsetof(Stored, traits)}});
}

std::array<std::uint8_t, 4> Painted(const Vertex& vertex, const Coloring& coloring) {
    const std::uint32_t own = vertex.color[0] << 16 | vertex.color[1] << 8 | vertex.color[2];
    std::uint32_t rgb = vertex.surface == Surface::Dyed ? coloring.dye.value_or(own) : own;
    // Swaps look at the vertex's own colour, so they do not chain: with red to blue and blue to
    // green, red ends up blue. A match overrides the dye, and the last match wins.
    for (const auto& [from, to] : coloring.swaps) {
        if (from == own) rgb = to;
    }
    return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), vertex.color[3]};
}

StoredMesh::Vertex Pack(const Vertex& vertex, const Coloring& coloring) {
    // The clamp keeps a component slightly over 1 from overflowing 16 bits. 1 becomes 32767, which
    // the normalized attribute reads as 1 again.
    const Vec3 normal = glm::clamp(vertex.normal, -1.f, 1.f) * 32767.f;
    return {vertex.position,
            {std::int16_t(normal.x), std::int16_t(normal.y), std::int16_t(normal.z)},
            0,
            Painted(vertex, coloring),
            {vertex.joint, static_cast<std::uint8_t>(vertex.surface), vertex.outline, 0}};
}

Solidity SolidityOf(const Vertex& corner) {
    if (corner.color[3] < 255) return Solidity::SeeThrough;
    if (corner.surface == Surface::Water) return Solidity::Water;
    return corner.shadow != 0 ? Solidity::CastsShadow : Solidity::CastsNone;
}

ChunkKey KeyOf(const Vertex& corner, bool wide) {
    // Floor, not truncation, or the cells on both sides of 0 would merge: x = -0.5 falls in cell
    // -1 and x = 1.6 in cell 1.
    const glm::ivec3 cell = wide ? glm::ivec3(glm::floor(corner.position / ChunkMetres)) : glm::ivec3(0);
    // Solidity leads the key so that the map yields chunks of one solidity side by side, which
    // lets a pass draw a mesh as one range.
    return {SolidityOf(corner), cell.z, cell.x};
}

void CutIntoChunks(const Mesh& mesh, StoredMesh& stored) {
    std::map<ChunkKey, std::vector<std::uint32_t>> groups;
    // Later parts mostly cover earlier ones, and what is drawn first spares the shading of what it hides.
    for (auto corners = mesh.indices.end(); corners != mesh.indices.begin();) {
        // The index count must be a multiple of three. Corners keep their order within a triangle,
        // and so its winding; the first corner alone picks the group.
        corners -= 3;
        std::vector<std::uint32_t>& group = groups[KeyOf(mesh.vertices.at(*corners), stored.wide)];
        group.insert(group.end(), corners, corners + 3);
    }
    for (const auto& [key, group] : groups) {
        Vec3 min = mesh.vertices.at(group.front()).position;
        Vec3 max = min;
        for (const std::uint32_t index : group) {
            min = glm::min(min, mesh.vertices.at(index).position);
            max = glm::max(max, mesh.vertices[index].position);
        }
        // `first` is the size before the group goes in, so this has to come ahead of the insert.
        stored.chunks.push_back({std::get<Solidity>(key),
                                 {min, max},
                                 static_cast<std::uint32_t>(stored.indices.size()),
                                 static_cast<std::uint32_t>(group.size())});
        stored.indices.insert(stored.indices.end(), group.begin(), group.end());
    }
}

}  // namespace

StoredMesh::StoredMesh(const Mesh& mesh, const Coloring& coloring, bool wide) : wide(wide) {
    vertices.reserve(mesh.vertices.size());
    for (const Engine::Vertex& vertex : mesh.vertices) vertices.push_back(Pack(vertex, coloring));
    CutIntoChunks(mesh, *this);
}

MeshStore::MeshStore() : shared(MakeGeometry()) {}

StoredMesh& MeshStore::Get(const Asset<Model>& model, const Coloring& coloring) {
    const Vec3 size = model->BoundsMax() - model->BoundsMin();
    // Chunks are culled by their bounds at rest, which would not follow several joints, so a
    // jointed model stays whole. Height does not count.
    const bool wide = model->Joints().size() <= 1 && std::max(size.x, size.z) > WideMetres;
    // The mesh is built only when the colouring is new to this model. Map nodes do not move, so
    // references given out earlier stay good.
    const auto [entry, added] = meshes[model.Get()].try_emplace(coloring, model->Mesh(), coloring, wide);
    if (added) {
        entry->second.model = model;
        entry->second.order = meshCount++;
    }
    return entry->second;
}

const StoredMesh::Copy* MeshStore::CopyOf(StoredMesh& mesh, std::size_t index) {
    while (mesh.copies.size() <= index) {
        // The number has to fit the vertex's 16 bits: 65535 is the last one given.
        if (copyCount > std::numeric_limits<std::uint16_t>::max()) return nullptr;
        const auto number = static_cast<std::uint16_t>(copyCount++);
        // The same vertices are restamped and sent again for each copy. Indices stay relative to
        // the mesh, so whoever draws a copy adds its `firstVertex`.
        for (StoredMesh::Vertex& vertex : mesh.vertices) vertex.copy = number;
        shared.AppendVertices(std::as_bytes(std::span(mesh.vertices)));
        mesh.copies.push_back({number, static_cast<std::uint32_t>(sharedVertexCount)});
        sharedVertexCount += mesh.vertices.size();
    }
    return &mesh.copies[index];
}

Gl::Geometry& MeshStore::Alone(StoredMesh& mesh) {
    if (!mesh.alone) {
        mesh.alone = MakeGeometry();
        mesh.alone->AppendVertices(std::as_bytes(std::span(mesh.vertices)));
        mesh.alone->SetIndices(mesh.indices);
    }
    return *mesh.alone;
}

}  // namespace Engine
