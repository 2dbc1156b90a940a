#include "render/SceneOutlineRenderPass.h"

#include "engine/Render/VolumeStack.h"
#include "render/SceneOutline.h"

namespace Norvel {

using Engine::CameraType;

void SceneOutlineRenderPass::Setup() {
    if (!m_ProfilingSampler) m_ProfilingSampler = {.name = std::string(Tag)};
}

void SceneOutlineRenderPass::InitMaterialIfNeeded() {
    if (!m_SceneOutlineMaterial) m_SceneOutlineMaterial = std::make_unique<Engine::PassMaterial>("Norvel/SceneOutline");
}

void SceneOutlineRenderPass::OnCameraSetup(const Engine::RenderingData& renderingData) {
    const CameraType type = renderingData.view.type;
    if (type == CameraType::Reflection || type == CameraType::SceneView) return;
    m_Source = &renderingData.colorTarget;
    InitMaterialIfNeeded();
    if (m_TempDest && m_TempDest->Size() == m_Source->Size()) return;
    m_TempDest.emplace(m_Source->Size());
    m_TempDest->ColorTexture()->SetFilter(Engine::TextureFilter::Point);
    m_TempDest->ColorTexture()->SetWrap(Engine::TextureWrap::Repeat);
}

void SceneOutlineRenderPass::Execute(Engine::RenderContext& context, const Engine::RenderingData& renderingData) {
    if (renderingData.view.type != CameraType::Game) return;
    const Engine::ProfilingScope scope(m_ProfilingSampler.value());
    if (!m_Volume) m_Volume = Engine::VolumeStack::Current().Get<SceneOutline>();
    InitMaterialIfNeeded();
    if (!m_Volume || !m_Volume->IsActive() || !m_TempDest) return;

    SetProperties(*m_Volume);
    if (context.Blit(*m_Source, *m_TempDest, *m_SceneOutlineMaterial, BLITTEXTURE)) m_TempDest->CopyTo(*m_Source);
}

void SceneOutlineRenderPass::SetProperties(const SceneOutline& settings) {
    const auto set = [this](Engine::ShaderProperty property, const auto& parameter) {
        m_SceneOutlineMaterial->Set(property, static_cast<float>(parameter.Value()));
    };
    set(OUTLINETHICKNESS_ID, settings.outlineThickness);
    m_SceneOutlineMaterial->Set(OUTLINECOLOR_ID, settings.outlineColor.Value());
    set(ENABLECLOSENESSBOOST_ID, settings.enableClosenessBoost);
    set(CLOSENESSBOOSTTHICKNESS_ID, settings.closenessBoostThickness);
    set(BOOSTNEAR_ID, settings.closenessBoostNear);
    set(BOOSTFAR_ID, settings.closenessBoostFar);
    set(ENABLEDISTANTFADE_ID, settings.enableDistanceFade);
    set(FADENEAR_ID, settings.distanceFadeNear);
    set(FADEFAR_ID, settings.distanceFadeFar);
    set(DEPTHCHECKMORESAMPLE_ID, settings.depthSampleType);
    set(DEPTHTHICKNESS_ID, settings.depthThickness);
    set(DEPTHTHRESHOLD_ID, settings.depthThreshold);
    set(OUTLINEDEPTHMULTIPLIER_ID, settings.depthMultiplier);
    set(OUTLINEDEPTHBIAS_ID, settings.depthBias);
    set(NINETILESTHRESHOLD_ID, settings.depth9TilesThreshold);
    set(NINETILEBOTTOMFIX_ID, settings.depth9TilesBottomFix);
    set(ENABLENORMALOUTLINE_ID, settings.enableNormalOutline);
    set(NORMALTHICKNESS_ID, settings.normalThickness);
    set(OUTLINENORMALMULTIPLIER_ID, settings.normalMultiplier);
    set(OUTLINENORMALBIAS_ID, settings.normalBias);
    set(NORMALTHRESHOLD_ID, settings.normalThreshold);
    set(NORMALCHECKDIRECTION_ID, settings.normalCheckDirection);
    set(DEBUGMODE_ID, settings.debugMode);

    std::string unused = settings.enableNormalOutline.Value() ? "" : "NO_NORMALS ";
    if (settings.depthSampleType.Value() != SceneOutlineDepthSample::NineTiles) unused += "NO_DIAGONALS";
    m_SceneOutlineMaterial->SetKeywords(std::move(unused));
}

}  // namespace Norvel
