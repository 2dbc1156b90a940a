#pragma once

#include <memory>

#include "render/SceneOutlineRenderPass.h"

namespace Norvel {

/// Queues the outline for every camera, between its opaque and its transparent drawing.
class SceneOutlineRenderPassFeature : public Engine::RendererFeature {
public:
    void Create() override;
    void AddRenderPasses(Engine::PassQueue& renderer, const Engine::RenderingData& renderingData) override;
    void Dispose() override;

private:
    std::unique_ptr<SceneOutlineRenderPass> m_ScriptablePass;
    Engine::Ref<SceneOutline> m_SceneOutlineVolume;
};

}  // namespace Norvel
