#include "render/SceneOutlineRenderPassFeature.h"

#include "engine/Render/VolumeStack.h"
#include "render/SceneOutline.h"

namespace Norvel {
namespace {

[[maybe_unused]] const bool registered = Engine::RendererFeature::Register<SceneOutlineRenderPassFeature>();

}  // namespace

void SceneOutlineRenderPassFeature::Create() {
    m_SceneOutlineVolume = Engine::VolumeStack::Current().Get<SceneOutline>();
    m_ScriptablePass = std::make_unique<SceneOutlineRenderPass>(m_SceneOutlineVolume);
    m_ScriptablePass->renderPassEvent = Engine::RenderPassEvent::BeforeTransparents;
}

void SceneOutlineRenderPassFeature::AddRenderPasses(Engine::PassQueue& renderer, const Engine::RenderingData&) {
    m_ScriptablePass->Setup();
    renderer.EnqueuePass(*m_ScriptablePass);
}

void SceneOutlineRenderPassFeature::Dispose() {
    if (m_ScriptablePass) m_ScriptablePass->Dispose();
}

}  // namespace Norvel
