/*
 * Draws full-screen passes for custom features and keeps the list of factories that the pipeline
 * makes them from.
 */
#include "engine/Render/RenderPass.h"

#include "engine/Render/Gl.h"
#include "engine/Render/PassMaterial.h"
#include "engine/Render/SceneBuffers.h"

namespace Engine {

bool RenderContext::Blit(RenderTarget& source, RenderTarget& destination, const PassMaterial& material,
                         ShaderProperty sourceName) {
    Shader* shader = material.Use();
    if (!shader) return false;
    destination.Bind();
    Gl::SetState(Gl::Blend::Off, Gl::Depth::Off);
    shader->Set(sourceName, *source.ColorTexture(), 0);
    buffers.SetInputs(*shader, view);
    Gl::DrawFullScreen();
    return true;
}

std::vector<RendererFeature::Factory>& RendererFeature::Factories() {
    // Built at the first call, so static initialisers can register whatever order they run in.
    static std::vector<Factory> factories;
    return factories;
}

}  // namespace Engine
