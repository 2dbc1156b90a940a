/*
 * Runs full-screen shaders over a camera's picture. Begin finds the shader and sets the target,
 * blending and program, after which each pass sets its uniforms and draws. Occlusion, highlights
 * and ink blend straight into the colours while reading depth and normals, which works because the
 * colour target has neither attached. Smoothing reads the colours themselves, so it goes by way of
 * the scratch target.
 */
#include "engine/Render/ScreenPasses.h"

#include "engine/Render/AmbientOcclusion.h"
#include "engine/Render/Frustum.h"
#include "engine/Render/Gl.h"
#include "engine/Render/SceneBuffers.h"
#include "engine/Render/Shader.h"
#include "engine/Render/View.h"

namespace Engine::ScreenPasses {
namespace {

// The shader is looked up before anything is bound, so a null result leaves the state as it was.
// Otherwise it is already in use, and the caller can set uniforms at once.
Shader* Begin(std::string_view name, RenderTarget& target, Gl::Blend blend) {
    Shader* shader = Shader::Find(name);
    if (!shader) return nullptr;
    target.Bind();
    Gl::SetState(blend, Gl::Depth::Off);
    shader->Use();
    return shader;
}

void ScissorAround(const Bounds& bounds, const View& view, Vec2 size, float margin) {
    Vec2 min = size;
    Vec2 max(0.f);
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose the sides: 5 is 101 in binary, which gives (1, -1, 1).
        const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) * 2.f - 1.f;
        const Vec4 clip = view.viewProjection * Vec4(bounds.Center() + side * bounds.Extents(), 1.f);
        // A corner level with or behind the eye has no usable place in the picture, so no scissor
        // is set and the pass covers everything.
        if (clip.w <= 0.f) return;
        const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * size;
        min = glm::min(min, glm::max(pixel - margin, 0.f));
        max = glm::max(max, glm::min(pixel + margin + 1.f, size));
    }
    // A box wholly outside the picture leaves max below min. OpenGL refuses a negative size, so it
    // becomes 0.
    const glm::ivec2 extent = glm::max(max - min, 0.f);
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<int>(min.x), static_cast<int>(min.y), extent.x, extent.y);
}

}  // namespace

void DrawAmbientOcclusion(SceneBuffers& buffers, const View& view, const AmbientOcclusion& settings) {
    Shader* shader = Begin("AmbientOcclusion", buffers.Colors(), Gl::Blend::Multiply);
    if (!shader) return;
    buffers.SetInputs(*shader, view);
    // World units per pixel. In an orthographic view 10 high and 720 pixels tall, projection[1][1]
    // is 0.2 and this is 10 / 720. In perspective it holds at distance 1 and grows with distance,
    // hence the other slot.
    const float span = 2.f / (view.projection[1][1] * static_cast<float>(buffers.Size().y));
    shader->Set("_PixelSpan", view.orthographic ? Vec2(span, 0.f) : Vec2(0.f, span));
    shader->Set("_Radius", settings.radius.Value());
    shader->Set("_Intensity", settings.intensity.Value());
    shader->Set("_Color", settings.color.Value());
    Gl::DrawFullScreen();
}

void DrawHighlights(SceneBuffers& buffers, const View& view, std::span<const Vec4> colors, float width,
                    const Bounds& bounds) {
    Shader* shader = Begin("Highlight", buffers.Colors(), Gl::Blend::Premultiplied);
    if (!shader) return;
    buffers.SetInputs(*shader, view);
    shader->Set("_Colors", colors);
    shader->Set("_Width", width);
    // Rims reach `width` pixels beyond the models, so the scissor needs that much margin.
    ScissorAround(bounds, view, buffers.Size(), width);
    Gl::DrawFullScreen();
}

void DrawInk(SceneBuffers& buffers, const View& view, Vec4 color, float width) {
    Shader* shader = Begin("Ink", buffers.Colors(), Gl::Blend::Premultiplied);
    if (!shader) return;
    buffers.SetInputs(*shader, view);
    shader->Set("_Color", color);
    shader->Set("_Width", width);
    Gl::DrawFullScreen();
}

void SmoothEdges(SceneBuffers& buffers) {
    // A texture must not be read while it is being drawn into, so the result lands in the scratch
    // target and is copied back at the same size.
    Shader* shader = Begin("SmoothEdges", buffers.Scratch(), Gl::Blend::Off);
    if (!shader) return;
    shader->Set("_BlitTexture", *buffers.Colors().ColorTexture(), 0);
    shader->Set("_Texel", 1.f / Vec2(buffers.Size()));
    Gl::DrawFullScreen();
    buffers.Scratch().CopyTo(buffers.Colors());
}

}  // namespace Engine::ScreenPasses
