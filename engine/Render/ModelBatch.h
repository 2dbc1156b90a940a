#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Render/MeshStore.h"
#include "engine/Render/Texture.h"

namespace Engine {

class Shader;

/// One showing of a model.
struct ModelInstance {
    StoredMesh* mesh = nullptr;
    Mat4 world{1.f};
    Color tint{1.f, 1.f, 1.f, 1.f};
    float flow = 0.f;     ///< Metres that its belt has run.
    float outline = 1.f;  ///< Scales the opacity of its outline.
    int number = 1;       ///< 1 to 255. Outlines part models whose numbers differ.
    int highlight = 0;    ///< 1 to 15, or 0 for none.
    bool visible = true;
    bool shadows = false;  ///< Its shadow may show.
};

/// Tells what a camera sees and what throws a shadow into its sight.
struct Sight {
    Frustum frustum;
    Vec3 toSun{0.f, 1.f, 0.f};

    bool Sees(const Bounds& box) const { return frustum.Touches(box); }
    bool SeesShadowOf(const Bounds& box) const;
};

/// The models of one picture in the fewest draws: one for each mesh that is repeated many times, and one for all
/// the rest together. Since matrices come from a table, what is merged is still free to move, pose and hide.
class ModelBatch {
public:
    enum Pass { Shadow, Opaque, Water, SeeThrough, PassCount };

    MeshStore& Meshes() { return *meshes; }

    void Begin();
    /// `pose` holds a model-space matrix for each joint, or nothing for a model at rest.
    void Add(const ModelInstance& instance, std::span<const Mat4> pose = {});
    void Finish(const Sight& sight);
    bool IsEmpty(Pass pass) const;
    /// Draws with a shader that is in use and includes "Instances".
    void Draw(Pass pass, Shader& shader);

private:
    struct Item : ModelInstance {
        std::size_t firstRow = 0;
        bool posed = false;
        bool mirrored = false;
    };

    /// A run of a mesh's indices in the shared draw.
    struct Piece {
        const std::uint32_t* indices;
        std::uint32_t count;
        std::uint32_t firstVertex;
        bool mirrored;
        float order;  ///< Higher pieces are drawn first.

        bool operator==(const Piece&) const = default;
    };

    /// An instanced draw. Its visible instances come first, and those with shadows last.
    struct Repeat {
        StoredMesh* mesh;
        int firstEntry;
        int count;
        int visibleCount;
        int shadowCount;
    };

    void Merge(const Item& item, const StoredMesh::Copy& copy, const Sight& sight);
    void UploadIndices();
    void UploadTable();

    std::optional<MeshStore> meshes{std::in_place};
    std::size_t vertexBudget = 0;
    std::vector<Item> items;
    std::vector<Vec4> rows;
    std::vector<std::pair<std::size_t, const Item*>> mergedEntries;
    std::vector<const Item*> repeatedEntries;
    std::vector<Repeat> repeats;
    std::array<std::vector<Piece>, PassCount> pieces;
    std::array<std::vector<Piece>, PassCount> uploadedPieces;
    std::array<std::size_t, PassCount + 1> passStarts{};
    std::vector<std::uint32_t> indices;
    std::vector<Vec4> table;
    std::optional<Texture> tableTexture;
};

}  // namespace Engine
