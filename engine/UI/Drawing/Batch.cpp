/*
 * Collects meshes into one vertex list, one index list and a row of draw calls, then uploads and
 * draws them in the order they came. What differs from brush to brush, such as tint, clip and
 * greyness, is written into the vertices, so meshes with different brushes can share a call. A
 * call ends when the program, the texture or the stencil use changes. Clear empties the lists
 * before the next filling.
 */
#include "engine/UI/Drawing/Batch.h"

#include <cmath>

#include "engine/Core/Global.h"
#include "engine/Render/Shader.h"
#include "engine/UI/Text/GlyphAtlas.h"

namespace Engine {

namespace {

constexpr float Unclipped = 1e4f;
// Compared with the area of a mesh's bounding box. A panel of 500 by 400 is exactly at the limit
// and doesn't count as large.
constexpr float LargePanel = 200'000.f;  // pixels

bool Writes(StencilUse stencil) {
    return stencil.mode == StencilUse::Mode::Enter || stencil.mode == StencilUse::Mode::Leave;
}

// Entering or leaving a mask changes the stencil count and paints no colour. Entering at depth 0
// raises pixels from 0 to 1, and leaving at depth 1 lowers them back to 0. The colour mask is set
// before the early return, so the default use also turns painting back on.
void Apply(StencilUse stencil) {
    const GLboolean paints = Writes(stencil) ? GL_FALSE : GL_TRUE;
    glColorMask(paints, paints, paints, paints);
    if (stencil == StencilUse{}) return glDisable(GL_STENCIL_TEST);

    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glStencilFunc(stencil.mode == StencilUse::Mode::Outside ? GL_NOTEQUAL : GL_EQUAL, stencil.depth, 0xFF);
    const GLenum change = stencil.mode == StencilUse::Mode::Enter ? GL_INCR : GL_DECR;
    // Pixels that fail the stencil or depth test keep their count, so a nested mask is counted
    // only where the masks around it already cover the pixel.
    glStencilOp(GL_KEEP, GL_KEEP, Writes(stencil) ? change : GL_KEEP);
}

}  // namespace

void Batch::Clear() {
    vertices.clear();
    indices.clear();
    calls.clear();
}

void Batch::Add(const MeshBuilder& mesh, const Brush& brush) {
    if (mesh.indices.empty()) return;
    // The mesh's indices start from 0, so they are shifted by the number of vertices already here.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const UIVertex& vertex : mesh.vertices) vertices.push_back(Place(vertex, brush));

    Texture* texture = brush.picture ? brush.picture->texture : nullptr;
    const Program program = texture ? Program::Texture : ProgramFor(std::span(vertices).subspan(first));
    // Only the last call can take the mesh. Joining an earlier one would paint it beneath what
    // came between.
    const Call* last = calls.empty() ? nullptr : &calls.back();
    if (!last || last->program != program || last->texture != texture || last->stencil != brush.stencil) {
        calls.push_back({indices.size(), 0, program, texture, brush.stencil});
    }
    calls.back().count += mesh.indices.size();
    for (const std::uint32_t index : mesh.indices) indices.push_back(first + index);
}

void Batch::Draw(const Mat4& viewProjection, Gl::Depth depth) {
    if (calls.empty()) return;
    Upload();
    Gl::SetState(Gl::Blend::Premultiplied, depth);
    for (const Call& call : calls) {
        if (Prepare(call, viewProjection)) geometry->Draw(call.first, call.count);
    }
    // Leaves the stencil test off and colour writes on for whatever is drawn next.
    Apply({});
}

Batch::Vertex Batch::Place(const UIVertex& vertex, const Brush& brush) {
    Ink ink = vertex.ink;
    Vec2 uv = vertex.uv;
    // This must come first: it turns picture ink without a picture into plain ink, so the next
    // test doesn't read an empty optional.
    if (ink == Ink::Picture && !brush.picture) ink = Ink::Plain;
    if (ink == Ink::Picture && !brush.picture->texture) {
        ink = Ink::Atlas;
        // The mesh's coordinates span the picture alone and are mapped to its place in the atlas.
        // With a region that starts at (0.25, 0.5) and measures 0.25 each way, (1, 0) becomes
        // (0.5, 0.5).
        uv = brush.picture->uv.Min() + uv * brush.picture->uv.Size();
    }
    const Vec2 flat(brush.toCanvas * Vec4(vertex.position, 0.f, 1.f));
    const Color color = vertex.color * brush.tint;
    return {.position = Vec3(brush.canvasToWorld * Vec4(flat, 0.f, 1.f)),
            .uv = uv,
            .color = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
            .shape = vertex.shape,
            .style = {static_cast<float>(ink), vertex.edge},
            .finish = {brush.greyness, brush.additive ? 1.f : 0.f},
            .margins = brush.clip ? Vec4(flat - brush.clip->Min(), brush.clip->Max() - flat) : Vec4(Unclipped)};
}

// A software renderer runs every branch of a shader for every pixel, so a large panel is worth a call of its own.
Batch::Program Batch::ProgramFor(std::span<const Vertex> added) const {
    Vec2 min(INFINITY);
    Vec2 max(-INFINITY);
    for (const Vertex& vertex : added) {
        // A single vertex with an ink below Box sends the whole mesh to the atlas program.
        if (vertex.style.x < static_cast<float>(Ink::Box)) return Program::Atlases;
        min = glm::min(min, Vec2(vertex.position));
        max = glm::max(max, Vec2(vertex.position));
    }
    const bool large = (max.x - min.x) * (max.y - min.y) > LargePanel;
    // After a shapes call, a small panel also takes that program, which avoids a switch back.
    return large || (!calls.empty() && calls.back().program == Program::Shapes) ? Program::Shapes : Program::Atlases;
}

bool Batch::Prepare(const Call& call, const Mat4& viewProjection) {
    // Indexed by Program, so the names must stay in the order of that enum.
    static constexpr const char* Names[] = {"UIAtlases", "UIShapes", "UITexture"};
    Shader* shader = Shader::Find(Names[static_cast<std::size_t>(call.program)]);
    if (!shader) return false;
    shader->Use();
    shader->Set("viewProjection", viewProjection);
    shader->Set("masking", Writes(call.stencil) ? 1 : 0);
    if (call.texture) shader->Set("picture", *call.texture, 0);
    if (call.program == Program::Atlases) {
        Texture& glyphs = Global<GlyphAtlas>().Upload();
        shader->Set("picture", Global<PictureAtlas>().Upload(), 0);
        shader->Set("glyphs", glyphs, 1);
    }
    Apply(call.stencil);
    return true;
}

void Batch::Upload() {
    // Created at the first upload, not with the batch. The entries repeat the types and offsets of
    // Vertex, so a changed field must be changed here too.
    if (!geometry) {
        geometry = Gl::Geometry(sizeof(Vertex), {{3, GL_FLOAT, false, offsetof(Vertex, position)},
                                                 {2, GL_FLOAT, false, offsetof(Vertex, uv)},
                                                 {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color)},
                                                 {4, GL_FLOAT, false, offsetof(Vertex, shape)},
                                                 {3, GL_FLOAT, false, offsetof(Vertex, style)},
                                                 {2, GL_FLOAT, false, offsetof(Vertex, finish)},
                                                 {4, GL_FLOAT, false, offsetof(Vertex, margins)}});
    }
    geometry->SetVertices(std::as_bytes(std::span(vertices)));
    geometry->SetIndices(indices);
}

}  // namespace Engine
