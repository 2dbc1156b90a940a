/*
 * Gathers a picture's model instances and draws them pass by pass. `Begin` clears the lists, `Add`
 * stores instances and their matrix rows, and `Finish` sorts them, splits them into instanced and
 * merged draws and uploads indices and a table; `Draw` then only issues the calls. Instances point
 * into the mesh store, which `Begin` may replace, so meshes must be fetched after it. Later lists
 * point into `items`, so nothing may be added between sorting and upload.
 */
#include "engine/Render/ModelBatch.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include <glm/matrix.hpp>

#include "engine/Render/Shader.h"

namespace Engine {
namespace {

/// A mesh shown more often than this gets an instanced draw of its own.
constexpr std::ptrdiff_t MostMergedCopies = 12;
constexpr std::size_t LeastVertexBudget = 1'500'000;
constexpr int TableWidth = 1024;
/// The shadow map and the lamp map take the units before it.
constexpr int TableUnit = 2;

ModelBatch::Pass CameraPassOf(Solidity solidity) {
    if (solidity == Solidity::SeeThrough) return ModelBatch::SeeThrough;
    return solidity == Solidity::Water ? ModelBatch::Water : ModelBatch::Opaque;
}

/// The first index and the count of a mesh's triangles in a pass.
std::pair<std::size_t, std::size_t> RangeOf(const StoredMesh& mesh, ModelBatch::Pass pass) {
    // One range is enough because chunks are stored in order of solidity, and the two kinds that
    // make up the opaque pass are neighbours there.
    std::size_t first = 0;
    std::size_t count = 0;
    for (const StoredMesh::Chunk& chunk : mesh.chunks) {
        const bool casts = chunk.solidity == Solidity::CastsShadow;
        if (pass == ModelBatch::Shadow ? !casts : pass != CameraPassOf(chunk.solidity)) continue;
        if (count == 0) first = chunk.first;
        count += chunk.count;
    }
    return {first, count};
}

}  // namespace

bool Sight::SeesShadowOf(const Bounds& box) const {
    // The ground lies at height 0, and water a little lower.
    const float drop = std::max(box.max.y + 0.5f, 0.f);
    // Sweeps the box away from the sun until its top is half a metre below the ground. With the
    // top at 2.5 and `toSun.y` at 0.5, the factor is -6, which moves it 3 down. The floor of 0.1
    // keeps the sweep finite when the sun is on the horizon.
    return frustum.TouchesSwept(box, toSun * (-drop / std::max(toSun.y, 0.1f)));
}

void ModelBatch::Begin() {
    // Nothing is freed piecemeal: once scenes long gone have filled the store, it starts afresh.
    if (vertexBudget > 0 && meshes->SharedVertexCount() > vertexBudget) {
        meshes.emplace();
        // Must be forgotten with the store: the new one has no indices yet, and new pieces could
        // happen to equal the old ones.
        uploadedPieces = {};
        passStarts = {};
        // 0 means not yet set. `Finish` then allows twice what that picture needed, but at least
        // the minimum: 1,000,000 vertices give a budget of 2,000,000.
        vertexBudget = 0;
    }
    items.clear();
    rows.clear();
}

void ModelBatch::Add(const ModelInstance& instance, std::span<const Mat4> pose) {
    if (!instance.visible && !instance.shadows) return;
    items.push_back({instance, rows.size(), !pose.empty(), glm::determinant(glm::mat3(instance.world)) < 0.f});
    const auto addRows = [this](const Mat4& matrix) {
        // Three rows hold an affine matrix, whose fourth is 0, 0, 0, 1. Transposing makes the rows
        // addressable as columns.
        const Mat4 transposed = glm::transpose(matrix);
        rows.insert(rows.end(), {transposed[0], transposed[1], transposed[2]});
    };
    if (pose.empty()) addRows(instance.world);
    for (const Mat4& joint : pose) addRows(instance.world * joint);
}

void ModelBatch::Finish(const Sight& sight) {
    // An instanced draw treats all its instances, and all of their mesh, alike.
    const auto repeatable = [](const Item& item) { return !item.mirrored && item.tint.a >= 1.f && !item.mesh->wide; };
    const auto key = [&](const Item& item) {
        // Within a mesh the repeatable items come last. Among those, the visible without shadow
        // score 0, those with both 1, and those with a shadow alone 2, so both the visible and the
        // shadowed form unbroken runs. `firstRow` is unique and settles ties the same way for each
        // picture.
        return std::tuple(item.mesh->order, repeatable(item), item.shadows + !item.visible, item.firstRow);
    };
    std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) { return key(a) < key(b); });

    mergedEntries.clear();
    repeatedEntries.clear();
    repeats.clear();
    for (std::vector<Piece>& list : pieces) list.clear();
    for (auto first = items.begin(); first != items.end();) {
        StoredMesh& mesh = *first->mesh;
        const auto end = std::find_if(first, items.end(), [&](const Item& item) { return item.mesh != &mesh; });
        auto repeated = std::find_if(first, end, repeatable);
        // Counts the repeatable items alone: 12 are still merged, 13 get an instanced draw.
        // Mirrored, see-through and wide ones are merged in either case.
        if (end - repeated <= MostMergedCopies) repeated = end;

        for (auto item = first; item != repeated; ++item) {
            if (const StoredMesh::Copy* copy = meshes->CopyOf(mesh, item - first)) Merge(*item, *copy, sight);
        }
        if (repeated != end) {
            const auto visible = std::count_if(repeated, end, [](const Item& item) { return item.visible; });
            const auto shadows = std::count_if(repeated, end, [](const Item& item) { return item.shadows; });
            repeats.push_back({&mesh, int(repeatedEntries.size()), int(end - repeated), int(visible), int(shadows)});
            for (; repeated != end; ++repeated) repeatedEntries.push_back(&*repeated);
        }
        first = end;
    }
    if (vertexBudget == 0) vertexBudget = std::max(LeastVertexBudget, 2 * meshes->SharedVertexCount());
    std::ranges::sort(pieces[Opaque], std::greater(), &Piece::order);
    // Movement alone mostly changes the table, not the pieces, so a steady scene skips the index
    // upload.
    if (pieces != uploadedPieces) UploadIndices();
    UploadTable();
}

// Enters one item in the table and queues its chunks for the passes they belong to. Chunks of a
// wide mesh are tested one by one, separately for the camera and for the shadow. A see-through
// tint moves every chunk to that pass but leaves its shadow in place.
void ModelBatch::Merge(const Item& item, const StoredMesh::Copy& copy, const Sight& sight) {
    mergedEntries.emplace_back(copy.number, &item);
    const bool wide = item.mesh->wide;
    for (const StoredMesh::Chunk& chunk : item.mesh->chunks) {
        const Bounds bounds = Transformed(chunk.bounds, item.world);
        const bool casts = chunk.solidity == Solidity::CastsShadow;
        // Layers of ground go last and from the top down, so that the hidden ones are never shaded.
        const float order = casts ? std::numeric_limits<float>::max() : bounds.max.y;
        const Piece piece{&item.mesh->indices[chunk.first], chunk.count, copy.firstVertex, item.mirrored, order};
        if (item.shadows && casts && (!wide || sight.SeesShadowOf(bounds))) {
            pieces[Shadow].push_back(piece);
        }
        if (item.visible && (!wide || sight.Sees(bounds))) {
            pieces[item.tint.a < 1.f ? SeeThrough : CameraPassOf(chunk.solidity)].push_back(piece);
        }
    }
}

void ModelBatch::UploadIndices() {
    indices.clear();
    for (int pass = 0; pass < PassCount; ++pass) {
        for (const Piece& piece : pieces[pass]) {
            indices.resize(indices.size() + piece.count);
            const auto added = indices.end() - piece.count;
            std::transform(piece.indices, piece.indices + piece.count, added,
                           [offset = piece.firstVertex](std::uint32_t index) { return index + offset; });
            // Mirroring turns the winding round, and reversing the run turns it back, so face
            // culling works for both kinds in one draw: 0 1 2 becomes 2 1 0.
            if (piece.mirrored) std::reverse(added, indices.end());
        }
        // Each pass ends where the next begins, and the first starts at 0, so an empty pass has a
        // count of 0.
        passStarts[pass + 1] = indices.size();
    }
    meshes->Shared().SetIndices(indices);
    uploadedPieces = pieces;
}

/// The table holds two texels for each copy, two for each repeated instance, and then the matrices.
void ModelBatch::UploadTable() {
    // Entries of copies come first, at their own numbers, then the repeated instances. With 10
    // copies and 20 repeated instances, the matrices start at texel 60.
    const std::size_t firstRow = 2 * (meshes->CopyCount() + repeatedEntries.size());
    const int height = static_cast<int>((firstRow + rows.size()) / TableWidth) + 1;
    table.resize(std::size_t{TableWidth} * height);
    const auto enter = [&](std::size_t entry, const Item& item) {
        const auto matrices = static_cast<float>(firstRow + item.firstRow);
        // The sign tells a posed model from one at rest. It can be relied on because the matrices
        // start at texel 2 or later once there is an entry. Number and highlight share a float:
        // number 7 with highlight 2 gives 519.
        table[2 * entry] = {item.posed ? -matrices : matrices, item.number + 256 * item.highlight, item.flow,
                            item.outline};
        table[2 * entry + 1] = {item.tint.r, item.tint.g, item.tint.b, item.tint.a};
    };
    for (const auto& [copy, item] : mergedEntries) enter(copy, *item);
    for (std::size_t i = 0; i < repeatedEntries.size(); ++i) enter(meshes->CopyCount() + i, *repeatedEntries[i]);
    std::copy(rows.begin(), rows.end(), table.data() + firstRow);

    if (!tableTexture || tableTexture->Size().y < height) {
        // Made twice as high as needed, so that a growing scene does not need a new texture each
        // time.
        tableTexture.emplace(glm::ivec2(TableWidth, 2 * height), TextureFormat::Data);
    }
    tableTexture->Bind(TableUnit);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, TableWidth, height, GL_RGBA, GL_FLOAT, table.data());
}

bool ModelBatch::IsEmpty(Pass pass) const {
    const auto takesPart = [pass](const Repeat& repeat) { return RangeOf(*repeat.mesh, pass).second > 0; };
    return pieces[pass].empty() && std::ranges::none_of(repeats, takesPart);
}

void ModelBatch::Draw(Pass pass, Shader& shader) {
    static const ShaderProperty FirstInstance = "_FirstInstance";
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    // A mesh is stored last part first: of two parts in one plane, the later still shows.
    glDepthFunc(GL_LESS);
    shader.Set("_Instances", *tableTexture, TableUnit);
    for (const Repeat& repeat : repeats) {
        const auto [first, count] = RangeOf(*repeat.mesh, pass);
        // Shadowed instances are the last of the run. Of 20 with 15 visible and 8 shadowed, the
        // shadow pass skips 12 and draws 8, while the others draw the first 15.
        const int skipped = pass == Shadow ? repeat.count - repeat.shadowCount : 0;
        shader.Set(FirstInstance, static_cast<int>(meshes->CopyCount()) + repeat.firstEntry + skipped);
        meshes->Alone(*repeat.mesh).Draw(first, count, pass == Shadow ? repeat.shadowCount : repeat.visibleCount);
    }
    // Marks the merged draw, whose vertices carry their own entry number in `copy`.
    shader.Set(FirstInstance, -1);
    meshes->Shared().Draw(passStarts[pass], passStarts[pass + 1] - passStarts[pass]);
}

}  // namespace Engine
