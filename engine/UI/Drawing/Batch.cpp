#include "engine/UI/Drawing/Batch.h"

#include "engine/Core/Global.h"
#include "engine/Render/Shader.h"
#include "engine/UI/Text/GlyphAtlas.h"

namespace Engine {

namespace {

constexpr float Unclipped = 1e4f;

bool Writes(StencilUse stencil) {
    return stencil.mode == StencilUse::Mode::Enter || stencil.mode == StencilUse::Mode::Leave;
}

void Apply(StencilUse stencil) {
    const GLboolean paints = Writes(stencil) ? GL_FALSE : GL_TRUE;
    glColorMask(paints, paints, paints, paints);
    if (stencil == StencilUse{}) return glDisable(GL_STENCIL_TEST);

    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glStencilFunc(stencil.mode == StencilUse::Mode::Outside ? GL_NOTEQUAL : GL_EQUAL, stencil.depth, 0xFF);
    const GLenum change = stencil.mode == StencilUse::Mode::Enter ? GL_INCR : GL_DECR;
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
    CallFor(brush.picture ? brush.picture->texture : nullptr, brush.stencil).count += mesh.indices.size();
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const std::uint32_t index : mesh.indices) indices.push_back(first + index);
    for (const UIVertex& vertex : mesh.vertices) vertices.push_back(Place(vertex, brush));
}

void Batch::Draw(const Mat4& viewProjection, Gl::Depth depth) {
    Shader* shader = calls.empty() ? nullptr : Shader::Find("UI");
    if (!shader) return;

    Upload();
    Texture& pictures = Global<PictureAtlas>().Upload();
    Texture& glyphs = Global<GlyphAtlas>().Upload();
    Gl::SetState(Gl::Blend::Premultiplied, depth);
    shader->Use();
    shader->Set("viewProjection", viewProjection);
    shader->Set("pictures", pictures, 0);
    shader->Set("glyphs", glyphs, 1);
    for (const Call& call : calls) {
        shader->Set("loose", call.texture ? *call.texture : *Texture::White(), 2);
        shader->Set("masking", Writes(call.stencil) ? 1 : 0);
        Apply(call.stencil);
        geometry->Draw(call.first, call.count);
    }
    Apply({});
}

Batch::Vertex Batch::Place(const UIVertex& vertex, const Brush& brush) {
    Ink ink = vertex.ink;
    Vec2 uv = vertex.uv;
    if (ink == Ink::Picture && !brush.picture) ink = Ink::Plain;
    if (ink == Ink::Picture && !brush.picture->texture) {
        ink = Ink::Atlas;
        uv = brush.picture->uv.Min() + uv * brush.picture->uv.Size();
    }
    const Vec2 flat(brush.toCanvas * Vec4(vertex.position, 0.f, 1.f));
    const Color color = vertex.color * brush.tint;
    return {.position = Vec3(brush.canvasToWorld * Vec4(flat, 0.f, 1.f)),
            .uv = uv,
            .color = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
            .shape = vertex.shape,
            .style = {static_cast<float>(ink), vertex.edge, brush.additive ? 1.f : 0.f},
            .margins = brush.clip ? Vec4(flat - brush.clip->Min(), brush.clip->Max() - flat) : Vec4(Unclipped)};
}

Batch::Call& Batch::CallFor(Texture* texture, StencilUse stencil) {
    const auto canJoin = [&](const Call& call) {
        return call.stencil == stencil && (!texture || !call.texture || call.texture == texture);
    };
    if (calls.empty() || !canJoin(calls.back())) calls.push_back({indices.size(), 0, nullptr, stencil});
    if (texture) calls.back().texture = texture;
    return calls.back();
}

void Batch::Upload() {
    if (!geometry) {
        geometry = Gl::Geometry(sizeof(Vertex), {{3, GL_FLOAT, false, offsetof(Vertex, position)},
                                                 {2, GL_FLOAT, false, offsetof(Vertex, uv)},
                                                 {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color)},
                                                 {4, GL_FLOAT, false, offsetof(Vertex, shape)},
                                                 {4, GL_FLOAT, false, offsetof(Vertex, style)},
                                                 {4, GL_FLOAT, false, offsetof(Vertex, margins)}});
    }
    geometry->SetVertices(std::as_bytes(std::span(vertices)));
    geometry->SetIndices(indices);
}

}  // namespace Engine
