#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/Core/Ref.h"
#include "engine/Render/PassMaterial.h"
#include "engine/Render/Profiling.h"
#include "engine/Render/RenderPass.h"
#include "engine/Render/RenderTarget.h"

namespace Norvel {

class SceneOutline;

/// Runs the outline shader over a game camera's picture. Without the shader the picture is left as it is.
class SceneOutlineRenderPass : public Engine::RenderPass {
public:
    static constexpr std::string_view Tag = "SceneOutline Post Process";

    explicit SceneOutlineRenderPass(Engine::Ref<SceneOutline> volume) : m_Volume(volume) {}

    void Setup();
    void InitMaterialIfNeeded();
    void OnCameraSetup(const Engine::RenderingData& renderingData) override;
    void Execute(Engine::RenderContext& context, const Engine::RenderingData& renderingData) override;
    void Dispose() { m_TempDest.reset(); }

private:
    void SetProperties(const SceneOutline& settings);

    const Engine::ShaderProperty OUTLINETHICKNESS_ID = "_OutlineThickness";
    const Engine::ShaderProperty OUTLINECOLOR_ID = "_OutlineColor";
    const Engine::ShaderProperty ENABLECLOSENESSBOOST_ID = "_EnableClosenessBoost";
    const Engine::ShaderProperty CLOSENESSBOOSTTHICKNESS_ID = "_ClosenessBoostThickness";
    const Engine::ShaderProperty BOOSTNEAR_ID = "_BoostNear";
    const Engine::ShaderProperty BOOSTFAR_ID = "_BoostFar";
    const Engine::ShaderProperty ENABLEDISTANTFADE_ID = "_EnableDistantFade";
    const Engine::ShaderProperty FADENEAR_ID = "_FadeNear";
    const Engine::ShaderProperty FADEFAR_ID = "_FadeFar";
    const Engine::ShaderProperty DEPTHCHECKMORESAMPLE_ID = "_DepthCheckMoreSample";
    const Engine::ShaderProperty NINETILESTHRESHOLD_ID = "_NineTilesThreshold";
    const Engine::ShaderProperty NINETILEBOTTOMFIX_ID = "_NineTileBottomFix";
    const Engine::ShaderProperty DEPTHTHICKNESS_ID = "_DepthThickness";
    const Engine::ShaderProperty OUTLINEDEPTHMULTIPLIER_ID = "_OutlineDepthMultiplier";
    const Engine::ShaderProperty OUTLINEDEPTHBIAS_ID = "_OutlineDepthBias";
    const Engine::ShaderProperty DEPTHTHRESHOLD_ID = "_DepthThreshold";
    const Engine::ShaderProperty ENABLENORMALOUTLINE_ID = "_EnableNormalOutline";
    const Engine::ShaderProperty NORMALCHECKDIRECTION_ID = "_NormalCheckDirection";
    const Engine::ShaderProperty NORMALTHICKNESS_ID = "_NormalThickness";
    const Engine::ShaderProperty OUTLINENORMALMULTIPLIER_ID = "_OutlineNormalMultiplier";
    const Engine::ShaderProperty OUTLINENORMALBIAS_ID = "_OutlineNormalBias";
    const Engine::ShaderProperty NORMALTHRESHOLD_ID = "_NormalThreshold";
    const Engine::ShaderProperty DEBUGMODE_ID = "_DebugMode";
    const Engine::ShaderProperty BLITTEXTURE = "_BlitTexture";

    Engine::RenderTarget* m_Source = nullptr;  ///< Of the camera set up last.
    std::optional<Engine::RenderTarget> m_TempDest;
    Engine::Ref<SceneOutline> m_Volume;
    std::unique_ptr<Engine::PassMaterial> m_SceneOutlineMaterial;
    std::optional<Engine::ProfilingSampler> m_ProfilingSampler;
};

}  // namespace Norvel
