/*
 * Forwards tutorial and stage events to the analytics senders. The funnel calls fix the category
 * to Tutorial and differ only in the action, while the stage calls pass their numbers on
 * unchanged. Nothing is stored or checked here, so the order of calls and the range of values are
 * up to the caller.
 */
#include "framework/LaunchOps/Analytics/AnalyticsHelper.h"

#include "framework/Core/AnalyticsV2/AnalyticsSender.h"
#include "framework/Core/AnalyticsV2/Delegator/FunnelEventDelegator.h"
#include "framework/Core/AnalyticsV2/Delegator/StageEventDelegator.h"

namespace Quillbarn::LaunchOps::Analytics::AnalyticsHelper {

using namespace Core::AnalyticsV2;

void SendFunnel_Open(const std::string& eventLog) {
    AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Tutorial, EFunnelAction::Open, eventLog);
}

void SendFunnel_Start(const std::string& eventLog) {
    AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Tutorial, EFunnelAction::Start, eventLog);
}

void SendFunnel_End(const std::string& eventLog) {
    AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Tutorial, EFunnelAction::End, eventLog);
}

void SendStage_Start(int stage) {
    AnalyticsSender::StageEvent().StartStage(stage);
}

void SendStage_Fail(int stage) {
    AnalyticsSender::StageEvent().FailStage(stage);
}

// The score is sent only on completion; a start or a failure carries the stage alone.
void SendStage_Complete(int stage, int score) {
    AnalyticsSender::StageEvent().CompleteStage(stage, score);
}

}  // namespace Quillbarn::LaunchOps::Analytics::AnalyticsHelper
