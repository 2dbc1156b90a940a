#include "engine/Render/RenderPass.h"

#include "engine/Render/Gl.h"
#include "engine/Render/PassMaterial.h"
#include "engine/Render/SceneBuffers.h"

namespace Engine {

void RenderContext::Blit(RenderTarget& source, RenderTarget& destination, const PassMaterial& material,
                         ShaderProperty sourceName) {
    destination.Bind();
    Gl::SetState(Gl::Blend::Off, Gl::Depth::Off);
    Shader& shader = material.Use();
    shader.Set(sourceName, *source.ColorTexture(), 0);
    buffers.SetInputs(shader, view);
    Gl::DrawFullScreen();
}

std::vector<RendererFeature::Factory>& RendererFeature::Factories() {
    static std::vector<Factory> factories;
    return factories;
}

}  // namespace Engine
