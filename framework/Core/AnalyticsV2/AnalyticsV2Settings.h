#pragma once

#include <string>

#include "engine/Core/Fields.h"

namespace Quillbarn::Core::AnalyticsV2 {

/// The settings "Quillbarn/AnalyticsV2Settings".
class AnalyticsV2Settings {
public:
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the studio's name for it
    class _StageSettings {
    public:
        /// The words in the name of a stage that brings no types of its own.
        const std::string& Prefix_World() const { return _prefix_world; }
        const std::string& Prefix_Stage() const { return _prefix_stage; }
        /// The only types whose stages the attribution service hears of.
        const std::string& AdjustKey_World() const { return _adjust_world; }
        const std::string& AdjustKey_Stage() const { return _adjust_stage; }

    private:
        std::string _prefix_world = "world";
        std::string _prefix_stage = "stage";
        std::string _adjust_world = "world";
        std::string _adjust_stage = "stage";
        ENGINE_RECORD(_prefix_world, _prefix_stage, _adjust_world, _adjust_stage)
    };

    /// Whether the stages up to `AutoFunnelLastStage` are also reported as steps of the tutorial funnel.
    bool UseStageAutoFunnel() const { return _useStageAutoFunnel; }
    int AutoFunnelLastStage() const { return _autoFunnelLastStage; }
    const _StageSettings& StageSettings() const { return _stageSetting; }

private:
    bool _useLog = true;
    bool _useStageAutoFunnel = true;
    int _autoFunnelLastStage = 5;
    _StageSettings _stageSetting;
    ENGINE_RECORD(_useLog, _useStageAutoFunnel, _autoFunnelLastStage, _stageSetting)
};

}  // namespace Quillbarn::Core::AnalyticsV2
