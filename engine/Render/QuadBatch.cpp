/*
 * Gathers quads and draws them from one vertex and index buffer, with a call for each texture.
 * `Flush` takes textures in the order they first appear and keeps the order of quads within each;
 * nothing is sorted by depth.
 */
#include "engine/Render/QuadBatch.h"

#include <algorithm>

#include "engine/Render/Shader.h"

namespace Engine {

void QuadBatch::AddCorners(const Quad& quad) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // Colour is multiplied by alpha for premultiplied blending. White at alpha 0.5 becomes 0.5
    // with alpha 0.5; when additive its alpha is 0, so it adds light without dimming what is
    // behind.
    const Vec4 color(Vec3(quad.color.r, quad.color.g, quad.color.b) * quad.color.a, quad.additive ? 0.f : quad.color.a);
    vertices.push_back({quad.center - quad.right - quad.up, {quad.uv.x, quad.uv.y}, color});
    vertices.push_back({quad.center - quad.right + quad.up, {quad.uv.x, quad.uv.w}, color});
    vertices.push_back({quad.center + quad.right + quad.up, {quad.uv.z, quad.uv.w}, color});
    vertices.push_back({quad.center + quad.right - quad.up, {quad.uv.z, quad.uv.y}, color});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void QuadBatch::Flush(const Mat4& viewProjection, Gl::Depth depth) {
    vertices.clear();
    indices.clear();
    runs.clear();
    while (!quads.empty()) {
        Texture* texture = quads.front().texture;
        for (const Quad& quad : quads) {
            if (quad.texture == texture) AddCorners(quad);
        }
        // Removing the finished texture's quads ends the loop, and empties the batch even when the
        // shader is not found.
        std::erase_if(quads, [texture](const Quad& quad) { return quad.texture == texture; });
        runs.emplace_back(texture, indices.size());
    }
    Shader* shader = runs.empty() ? nullptr : Shader::Find("Quads");
    if (!shader) return;

    if (!geometry) {
        geometry = Gl::Geometry(sizeof(Vertex), {{3, GL_FLOAT, false, offsetof(Vertex, position)},
                                                 {2, GL_FLOAT, false, offsetof(Vertex, uv)},
                                                 {4, GL_FLOAT, false, offsetof(Vertex, color)}});
    }
    geometry->SetVertices(std::as_bytes(std::span(vertices)));
    geometry->SetIndices(indices);
    Gl::SetState(Gl::Blend::Premultiplied, depth);
    shader->Use();
    shader->Set("_ViewProjection", viewProjection);
    // Each run starts where the last ended: two quads of one texture and one of another end at 12
    // and 18, so 12 and then 6 indices are drawn.
    std::size_t first = 0;
    for (const auto& [texture, end] : runs) {
        shader->Set("_Texture", *texture, 0);
        geometry->Draw(first, end - first);
        first = end;
    }
}

}  // namespace Engine
