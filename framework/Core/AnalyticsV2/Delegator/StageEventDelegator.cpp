#include "framework/Core/AnalyticsV2/Delegator/StageEventDelegator.h"

#include "engine/Core/Time.h"
#include "framework/Core/AnalyticsV2/AdjustEventSettings.h"
#include "framework/Core/AnalyticsV2/AnalyticsSender.h"
#include "framework/Core/AnalyticsV2/AnalyticsV2Settings.h"
#include "framework/Core/AnalyticsV2/DebugLogger.h"
#include "framework/Core/AnalyticsV2/Delegator/FunnelEventDelegator.h"
#include "framework/Core/AnalyticsV2/Handlers/AdjustHelper.h"
#include "framework/Core/AnalyticsV2/Handlers/FirebaseHelper.h"
#include "services/Analytics/GameplayAnalytics.h"
#include "services/Analytics/LiveAnalytics.h"
#include "services/Service.h"

namespace Quillbarn::Core::AnalyticsV2::Delegator {
namespace {

using namespace Handlers;
using Engine::Text::Format;
using Engine::Text::Of;
using FirebaseHelper::Key;

constexpr std::string_view ThreeDigits = "D3";

enum class EFunnelEventKey { FirstOpen, World, Level };
ENGINE_ENUM(EFunnelEventKey, FirstOpen, World, Level)

const AnalyticsV2Settings::_StageSettings& Words() {
    return AnalyticsSender::Settings().StageSettings();
}

/// "world_2"; a stage without a world lies in world 0.
std::string WorldText(const StageName& stage, std::string_view digits = {}) {
    return stage.worldType.value_or(Words().Prefix_World()) + '_' + Of(stage.worldId.value_or(0), digits);
}

std::string StageText(const StageName& stage, std::string_view digits = {}) {
    return stage.stageType.value_or(Words().Prefix_Stage()) + '_' + Of(stage.stageId, digits);
}

class StageEventHandler_GameAnalytics : public IStageEventHandler {
    using Status = Services::GameplayAnalytics::ProgressionStatus;

    void StartStage(const StageName& stage) override { Send(Status::Start, stage); }
    void CompleteStage(const StageName& stage, int score) override { Send(Status::Complete, stage, score); }
    void FailStage(const StageName& stage) override { Send(Status::Fail, stage); }

    static void Send(Status status, const StageName& stage, std::optional<int> score = {}) {
        std::vector<std::string> parts;
        if (stage.worldId) parts.push_back(WorldText(stage));
        parts.push_back(StageText(stage));
        if (stage.stateName) parts.push_back(*stage.stateName);
        Services::Get<Services::GameplayAnalytics>().SendProgressionEvent(status, parts, score);
    }
};

class StageEventHandler_Firebase : public IStageEventHandler {
    void StartStage(const StageName& stage) override {
        _startTime = Engine::Time::Local();
        _lastStage = Identify(stage);
        FirebaseHelper::Emit(EFirebaseEvent::level_start, _lastStage);
    }

    void CompleteStage(const StageName& stage, int) override { SendEnd(stage, true); }
    void FailStage(const StageName& stage) override { SendEnd(stage, false); }

    void SendEnd(const StageName& stage, bool completed) const {
        using enum EFirebaseParamKey;
        const EventParameters identity = Identify(stage);
        EventParameters parameters{{Key(success), completed ? 1 : 0}, {Key(fail), completed ? 0 : 1}};
        for (const auto& [key, text] : identity) parameters[key] = text;
        if (identity == _lastStage) parameters[Key(timespent)] = (Engine::Time::Local() - _startTime).TotalSeconds();
        FirebaseHelper::Emit(EFirebaseEvent::level_end, parameters);
    }

    static EventParameters Identify(const StageName& stage) {
        using enum EFirebaseParamKey;
        EventParameters identity;
        if (stage.worldId) identity[Key(world_id)] = WorldText(stage, ThreeDigits);
        identity[Key(stage_id)] = StageText(stage, ThreeDigits);
        if (stage.stateName && !stage.stateName->empty()) identity[Key(stage_state)] = *stage.stateName;
        return identity;
    }

    Engine::DateTime _startTime;
    EventParameters _lastStage;  // its world, stage and state
};

class StageEventHandler_Adjust : public IStageEventHandler {
    void StartStage(const StageName& stage) override { Track(stage, ESpecificActionStyle::Start, "SendStartEvent"); }
    void CompleteStage(const StageName& stage, int) override {
        Track(stage, ESpecificActionStyle::End, "SendCompleteEvent");
    }
    void FailStage(const StageName&) override {}

    static void Track(const StageName& stage, ESpecificActionStyle action, std::string_view funcName) {
        if (stage.stageType && stage.stageType != Words().AdjustKey_Stage()) return;
        if (stage.worldType && stage.worldType != Words().AdjustKey_World()) return;
        const auto token =
            AdjustEventSettings::Instance().TryGetSpecificEventToken(ESpecificValueStyle::Level, action, stage.stageId);
        if (!token) return;
        DebugLogger::Log("StageEventHandler_Adjust", funcName, "valueStyle: Level,  stageId: {0}", stage.stageId);
        AdjustHelper::trackEvent(*token);
    }
};

/// Reports the first few stages as steps of the tutorial funnel.
class StageEventHandler_Funnel : public IStageEventHandler {
    void StartStage(const StageName& stage) override {
        // A start is always told in the plain words, whatever the stage's types.
        StageName plain = stage;
        plain.worldType = plain.stageType = std::nullopt;
        const bool first = stage.stageId == 1 && stage.worldId.value_or(1) == 1;
        Send(stage, EFunnelAction::Start, first ? Of(EFunnelEventKey::FirstOpen) : StepOf(plain));
    }

    void CompleteStage(const StageName& stage, int) override { Send(stage, EFunnelAction::End, StepOf(stage)); }
    void FailStage(const StageName&) override {}

    static std::string StepOf(const StageName& stage) {
        std::string step;
        if (stage.worldId) {
            step = Format("{0}{1:D3}_", stage.worldType.value_or(Of(EFunnelEventKey::World)), *stage.worldId);
        }
        step += Format("{0}{1:D3}", stage.stageType.value_or(Of(EFunnelEventKey::Level)), stage.stageId);
        return stage.stateName ? step + '_' + *stage.stateName : step;
    }

    static void Send(const StageName& stage, EFunnelAction action, const std::string& step) {
        if (stage.stageId > AnalyticsSender::Settings().AutoFunnelLastStage()) return;
        Services::Get<Services::GameplayAnalytics>().SendDesignEvent(
            FunnelEventName(EFunnelCategory::Tutorial, action, step));
    }
};

class StageEventHandler_ByteBrew : public IStageEventHandler {
    using Status = Services::LiveAnalytics::ProgressionStatus;

    void StartStage(const StageName& stage) override { Send(Status::Started, stage); }
    void CompleteStage(const StageName& stage, int score) override { Send(Status::Completed, stage, Of(score)); }
    void FailStage(const StageName& stage) override { Send(Status::Failed, stage); }

    static void Send(Status status, const StageName& stage, const std::optional<std::string>& value = {}) {
        Services::Get<Services::LiveAnalytics>().SendProgressionEvent(status, WorldText(stage), StageText(stage),
                                                                      value);
    }
};

}  // namespace

void StageEventDelegator::TryAddFunnel() {
    if (AnalyticsSender::Settings().UseStageAutoFunnel()) Add<StageEventHandler_Funnel>();
}

void StageEventDelegator::TryAddGameAnalyticsHandler() {
    Add<StageEventHandler_GameAnalytics>();
}

void StageEventDelegator::TryAddFirebaseHandler() {
    Add<StageEventHandler_Firebase>();
}

void StageEventDelegator::TryAddAdjust() {
    Add<StageEventHandler_Adjust>();
}

void StageEventDelegator::TryAddByteBrew() {
    Add<StageEventHandler_ByteBrew>();
}

}  // namespace Quillbarn::Core::AnalyticsV2::Delegator
