/*
 * Writes analytics events to a log as text instead of sending them to a service. Ad, stage and
 * resource events go straight to the engine's log with a coloured prefix, the others through the
 * debug logger. The ad handler does more than print: through the same counter class as the
 * attribution handler, it raises the impression counts in the user's record.
 */
#include "framework/Core/AnalyticsV2/Handlers/DummyHandlers.h"

#include "engine/Core/Log.h"
#include "framework/Core/AnalyticsV2/DebugLogger.h"

namespace Quillbarn::Core::AnalyticsV2::Handlers {
namespace {

using namespace Delegator;
using Engine::Text::Format;

// Absent parts are left out together with their labels, and a type name, when set, replaces the
// word `world` or `stage`. World 2, stage 5, state `hard` and score 300 give `world: 2,  stage: 5,
// state: hard,  score: 300`.
void LogStage(std::string_view operation, const StageName& stage, std::optional<int> score = {}) {
    std::string line = Format("<color=#ff8855>[AnalyticsV2]</color> {0} ", operation);
    if (stage.worldId) line += Format("{0}: {1},  ", stage.worldType.value_or("world"), *stage.worldId);
    line += Format("{0}: {1}", stage.stageType.value_or("stage"), stage.stageId);
    if (stage.stateName) line += ",  state: " + *stage.stateName;
    if (score) line += Format(",  score: {0}", *score);
    Engine::Log::Info(line);
}

}  // namespace

void AdsEventHandler_Dummy::Report(const AdReport& report) {
    Log(report.step, Describe(report));
    // This changes the saved record. Each counting handler adds one, so running this one beside
    // the attribution handler for the same ad kind counts a show twice.
    if (report.step == EAdStep::Show && impressionStyle) CountImpression(*impressionStyle);
}

// The token is printed but not tracked, so milestones can be watched without telling the
// attribution service.
void AdsEventHandler_Dummy::OnMilestone(ESpecificValueStyle style, int value, const std::string& token) {
    Log(EAdStep::Show, Format("valueStyle: {0},  value: {1},  token: {2}", style, value, token));
}

void AdsEventHandler_Dummy::Log(EAdStep step, const std::string& text) const {
    Engine::Log::Info(Format("<color=#88ff55>[AnalyticsV2.{0}.{1}]</color> {2}", kind, step, text));
}

void StageEventHandler_Dummy::StartStage(const StageName& stage) {
    LogStage("StartStage", stage);
}

void StageEventHandler_Dummy::CompleteStage(const StageName& stage, int score) {
    LogStage("CompleteStage", stage, score);
}

void StageEventHandler_Dummy::FailStage(const StageName& stage) {
    LogStage("FailStage", stage);
}

void ResourceEventHandler_Dummy::Report(const ResourceReport& report) {
    Engine::Log::Info(
        Format("<color=ff8855>[Analytics]</color> {0} currency: {1},  amount: {2},  placement: {3},  itemId: {4}",
               report.flow, report.currency, report.amount, report.placement, report.itemId));
}

void PaymentEventHandler_Dummy::Send(const Payment& payment) {
    DebugLogger::Log("PaymentEventHandler_Dummy", "Send", payment.Describe());
}

void DesignEventHandler_Dummy::SendEvent(const DesignReport& report) {
    // Only an absent value is left out; a value of 0 is still printed.
    const std::string value = report.eventValue ? Format(",  value: {0}", *report.eventValue) : "";
    DebugLogger::Log("DesignEventHandler_Dummy", "SendEvent", report.Path() + value);
}

void MobileNotificationEventHandler_Dummy::Send(const std::string& action, const std::string& placement) {
    DebugLogger::Log("MobileNotificationEventHandler_Dummy", "Send", "action: {0},  placement: {1}", action, placement);
}

void FunnelEventHandler_Dummy::SendFunnelEvent(EFunnelCategory category, EFunnelAction action,
                                               const std::string& eventLog) {
    DebugLogger::Log("FunnelEventHandler_Dummy", "SendFunnelEvent", FunnelEventName(category, action, eventLog));
}

void CustomEventHandler_Dummy::SendCustomEvent(const std::string& eventName, const CustomEventParams& params) {
    std::string line = "eventName: " + eventName;
    // Each parameter brings its own leading comma, so an event without parameters ends cleanly at
    // its name.
    params.ForEach([&](const auto& param) { line += Format(",  {0}: {1}", param.Name, param.Value); });
    DebugLogger::Log("CustomEventHandler_Dummy", "SendCustomEvent", line);
}

}  // namespace Quillbarn::Core::AnalyticsV2::Handlers
