#pragma once

#include <memory>
#include <vector>

#include "engine/Render/Shader.h"
#include "engine/Render/View.h"

namespace Engine {

class PassMaterial;
class RenderTarget;
class SceneBuffers;

/// Where among a camera's own passes a custom one runs.
enum class RenderPassEvent { AfterOpaques = 300, BeforeTransparents = 450, AfterTransparents = 500 };

/// The camera being drawn.
struct RenderingData {
    const View& view;
    /// Its picture so far, which has no depth of its own. It lasts until the pass's `OnCameraCleanup`.
    RenderTarget& colorTarget;
};

/// What a custom pass draws with. Commands run as they are given.
class RenderContext {
public:
    RenderContext(SceneBuffers& buffers, const View& view) : buffers(buffers), view(view) {}

    /// Fills `destination` through the material, whose shader reads `source` under the name `sourceName` and the
    /// camera's depth and normals by including "SceneInputs". False when the shader cannot be used.
    [[nodiscard]] bool Blit(RenderTarget& source, RenderTarget& destination, const PassMaterial& material,
                            ShaderProperty sourceName);

private:
    SceneBuffers& buffers;
    const View& view;
};

/// A pass of one's own over a camera's picture. Depth and normals are always there for it: the opaque pass writes
/// them along with the colours.
class RenderPass {
public:
    virtual ~RenderPass() = default;

    /// For each camera it is queued for: before anything is drawn, at its event, and after everything.
    virtual void OnCameraSetup(const RenderingData&) {}
    virtual void Execute(RenderContext& context, const RenderingData& renderingData) = 0;
    virtual void OnCameraCleanup() {}

    RenderPassEvent renderPassEvent = RenderPassEvent::AfterOpaques;
};

/// The custom passes of one camera.
class PassQueue {
public:
    void EnqueuePass(RenderPass& pass) { passes.push_back(&pass); }
    const std::vector<RenderPass*>& Passes() const { return passes; }

private:
    std::vector<RenderPass*> passes;
};

/// Extends the pipeline with passes. One of each registered kind is made when the first frame is drawn.
class RendererFeature {
public:
    using Factory = std::unique_ptr<RendererFeature> (*)();

    /// Call it from a static initialiser: `const bool registered = RendererFeature::Register<MyFeature>();`
    template <class T>
    static bool Register() {
        Factories().push_back([]() -> std::unique_ptr<RendererFeature> { return std::make_unique<T>(); });
        return true;
    }
    static std::vector<Factory>& Factories();

    virtual ~RendererFeature() = default;

    virtual void Create() = 0;
    virtual void AddRenderPasses(PassQueue& renderer, const RenderingData& renderingData) = 0;
    virtual void Dispose() {}
};

}  // namespace Engine
