/*
 * Turns one ad report into what each analytics service is to hear of it. A report carries a step
 * and a subject and may point to an error or to revenue; the handlers read these to choose a call,
 * an action name or nothing at all. They share the text of their log lines. The counter of shown
 * ads keeps its numbers in the user's record and looks up milestone tokens from them. The
 * first-show flag lives in the preferences instead, and has to be read for a report before that
 * report's show step clears it.
 */
#include "framework/Core/AnalyticsV2/Handlers/AdsEventHandlers.h"

#include "engine/Core/Log.h"
#include "engine/Platform/Prefs.h"
#include "framework/Core/AnalyticsV2/AnalyticsSender.h"
#include "framework/Core/AnalyticsV2/DebugLogger.h"
#include "framework/Core/AnalyticsV2/Handlers/AdjustHelper.h"
#include "framework/Core/AnalyticsV2/Handlers/GameAnalyticHelper.h"
#include "framework/Core/AnalyticsV2/UserProperties.h"
#include "framework/Core/User.h"
#include "services/Analytics/Attribution.h"
#include "services/Service.h"

namespace Quillbarn::Core::AnalyticsV2::Handlers {

using Engine::EnumName;
using Engine::Text::Format;
using Engine::Text::Of;
using Services::GameplayAnalytics;

std::string Describe(const AdReport& report) {
    // An error wins over revenue, and revenue over the plain text. In the plain case only a click
    // names its subject as an ad unit.
    if (const ErrorInfo* error = report.error) {
        return Format("placement: {0},  {1}:{2}:{3}", report.subject, error->ErrorCode, error->ErrorFromType,
                      error->ErrorStr);
    }
    if (const RevenuePaidInfo* info = report.revenue) {
        return Format("adUnitId: {0},  revenue: {1},  networkName: {2},  adUnitId: {3},  placement: {4}",
                      report.subject, info->Revenue, info->NetworkName, info->AdUnitId, info->Placement);
    }
    return (report.step == EAdStep::Click ? "adUnitId: " : "placement: ") + report.subject;
}

void LogNativeAd(std::string_view className, const AdReport& report) {
    const ErrorInfo* error = report.error;
    // Passing on just the step and the subject drops the revenue, so a paid native ad is logged in
    // the short form. The error text is left out here, while `Describe` includes it.
    const std::string text = error ? Format("placement: {0},  errorFrom: {1},  errorCode: {2}", report.subject,
                                            error->ErrorFromType, error->ErrorCode)
                                   : Describe({report.step, report.subject});
    Engine::Log::Info(Format("[AnalyticsV2.{0}.{1}] {2}", className, report.step, text));
}

void AdsEventHandler_Firebase::Report(const AdReport& report) {
    Log(report);
    if (report.revenue) {
        FirebaseHelper::RevenuePaid(*report.revenue);
    } else if (report.error) {
        FirebaseHelper::SendFailEvent(kind.event, ActionOf(report.step), report.subject, *report.error);
    } else {
        FirebaseHelper::SendEvent(kind.event, ActionOf(report.step), report.subject, IsFirst());
    }
    // The flag falls after the event has been handed over, so the first show still carries
    // `is_first` 1 and the next plain report carries 0.
    if (report.step == EAdStep::Show) SetIsFirst(false);
}

bool AdsEventHandler_Firebase::IsFirst() const {
    // A key that was never written reads as 1, so a new installation counts as first without any
    // setup.
    return Engine::Prefs::GetInt(kind.isFirstKey, 1) == 1;
}

void AdsEventHandler_Firebase::SetIsFirst(bool first) {
    Engine::Prefs::SetInt(kind.isFirstKey, first ? 1 : 0);
}

void AdsEventHandler_Firebase::ReportInvalidUnit(const RevenuePaidInfo& info, const std::string& adType) {
    // The helper makes the same check; here it also keeps the log line from being written.
    if (!FirebaseHelper::IsReady()) return;
    DebugLogger::Log(kind.className, "SendInvalidUnitIdEvent",
                     Describe({.step = EAdStep::RevenuePaid, .subject = info.AdUnitId, .revenue = &info}));
    FirebaseHelper::InvalidRevenuePaid(info, adType);
}

void AdsEventHandler_Firebase::Log(const AdReport& report) const {
    // Clicks, errors and revenue need the wording of `Describe`. The other steps show the flag
    // instead, as it stands before `Report` clears it.
    const bool plain = !report.error && !report.revenue && report.step != EAdStep::Click;
    DebugLogger::Log(kind.className, EnumName(report.step),
                     plain ? Format("placement: {0},  isFirst: {1}", report.subject, IsFirst()) : Describe(report));
}

EFirebaseAction AdsEventHandler_Firebase::ActionOf(EAdStep step) const {
    using enum EFirebaseAction;
    switch (step) {
        case EAdStep::Load: return load;
        case EAdStep::FailedToLoad: return fail_load;
        case EAdStep::Loaded: return loaded;
        case EAdStep::Prompt: return prompt;
        case EAdStep::Start: return start;
        case EAdStep::FailedToStart: return fail_start;
        // The one step whose action depends on the ad kind; a kind that sets nothing gets `show`.
        case EAdStep::Show: return kind.showAction;
        case EAdStep::FailedToShow: return fail_show;
        case EAdStep::Complete: return complete;
        case EAdStep::FailedToComplete: return fail_complete;
        case EAdStep::Click: return click;
        // Reached only when a RevenuePaid step comes without revenue data, because `Report`
        // handles attached revenue before it asks for an action.
        case EAdStep::RevenuePaid: break;
    }
    return revenue_paid;
}

void AdsEventHandler_GameAnalytics::Report(const AdReport& report) {
    // The service hears of revenue from the mediation itself.
    if (report.revenue) DebugLogger::Log(className, EnumName(report.step), "adUnitId: " + report.subject);
    const auto action = ActionOf(report);
    // Without an error, steps such as Load or Prompt have no action and end here, so they neither
    // send an event nor touch the timer.
    if (!action) return;
    DebugLogger::Log(className, EnumName(report.step), Describe(report));

    auto& service = Services::Get<GameplayAnalytics>();
    GameplayAnalytics::AdEvent event{*action, type, AnalyticsSender::AdPlatform, report.subject};
    if (report.error) event.error = GameAnalyticHelper::GetAdError(*report.error);
    // A video step that gets this far stops the timer of its subject, unless it is a click, but
    // only Show sends the time and starts the timer anew. If the second Show comes 1500 ms after
    // the first, it carries 1500; the reward that follows stops the timer and its time is dropped.
    if (type == AdType::RewardedVideo && report.step != EAdStep::Click) {
        // A video reports `Show` when it is asked for and again when it starts, which times the wait between.
        const std::int64_t waited = service.StopTimer(report.subject);
        if (report.step == EAdStep::Show) {
            event.milliseconds = waited;
            service.StartTimer(report.subject);
        }
    }
    service.SendAdEvent(event);
}

std::optional<GameplayAnalytics::AdAction> AdsEventHandler_GameAnalytics::ActionOf(const AdReport& report) const {
    using enum GameplayAnalytics::AdAction;
    // Tested before the step, so a failed load or a failed start is also sent as FailedShow.
    if (report.error) return FailedShow;
    if (report.step == EAdStep::Loaded) return Loaded;
    if (report.step == EAdStep::Show) return Show;
    if (report.step == EAdStep::Click) return Clicked;
    // Completion means a reward only for rewarded videos; for the other types it gives no action.
    if (report.step == EAdStep::Complete && type == AdType::RewardedVideo) return RewardReceived;
    return std::nullopt;
}

void ImpressionCounter::CountImpression(ESpecificValueStyle style) {
    const bool rewarded = style == ESpecificValueStyle::AdImpression_RewardedVideo;
    // The sum is made in `long long` and then clamped, so a count of 2147483647 stays there
    // instead of overflowing.
    const int all = Engine::SaturateToInt(User::AdImpressionCount() + 1LL);
    const int own = Engine::SaturateToInt((rewarded ? User::RvImpressionCount() : User::IsImpressionCount()) + 1LL);
    User::SetAdImpressionCount(all);
    if (rewarded) {
        User::SetRvImpressionCount(own);
    } else {
        User::SetIsImpressionCount(own);
    }
    User::Save();
    // The record is already updated and saved when milestones are looked up. One show can reach
    // two of them: if it is the tenth ad and the fourth rewarded video, the total is tried with 10
    // and then the style with 4.
    TrySendImpressionEvent(ESpecificValueStyle::AdImpression_All, all);
    TrySendImpressionEvent(style, own);
}

void ImpressionCounter::TrySendImpressionEvent(ESpecificValueStyle style, int value) {
    const auto token =
        AdjustEventSettings::Instance().TryGetSpecificEventToken(style, ESpecificActionStyle::Allways, value);
    // No token means no milestone at this count, and the subclass is not called.
    if (token) OnMilestone(style, value, *token);
}

void AdsEventHandler_Adjust::Report(const AdReport& report) {
    const bool counted = report.step == EAdStep::Show && impressionStyle;
    // The start of an interstitial only earns a log line; nothing is counted for it.
    const bool started =
        report.step == EAdStep::Start && impressionStyle == ESpecificValueStyle::AdImpression_Interstitial;
    if (counted || started || report.revenue) DebugLogger::Log(className, EnumName(report.step), Describe(report));

    if (counted) CountImpression(*impressionStyle);
    // Revenue does not depend on the style, so it is also tracked for kinds whose impressions are
    // not counted.
    if (const RevenuePaidInfo* info = report.revenue) {
        Services::Get<Services::Attribution>().TrackAdRevenue({.source = "applovin_max_sdk",
                                                               .revenue = {info->Revenue, "USD"},
                                                               .network = info->NetworkName,
                                                               .unit = info->AdUnitId,
                                                               .placement = info->Placement});
    }
}

void AdsEventHandler_Adjust::OnMilestone(ESpecificValueStyle style, int value, const std::string& token) {
    DebugLogger::Log(className, "TrySendImpressionEvent", "valueStyle: {0},  value: {1}", style, value);
    AdjustHelper::trackEvent(token);
}

void AdsEventHandler_ByteBrew::Report(const AdReport& report) {
    // A click or revenue concerns an ad unit, so its subject goes under `unit_id`. That leaves
    // `placement` free for revenue, which fills it below from `info`.
    const bool ofUnit = report.step == EAdStep::Click || report.revenue;
    Services::LiveAnalytics::Parameters parameters{{"action", Of(report.step)},
                                                   {ofUnit ? "unit_id" : "placement", report.subject}};
    if (const ErrorInfo* error = report.error) {
        parameters["error_type"] = Of(error->ErrorFromType);
        parameters["error_code"] = Of(error->ErrorCode);
        parameters["error_str"] = error->ErrorStr;
    }
    if (const RevenuePaidInfo* info = report.revenue) {
        parameters["placement"] = info->Placement;
        parameters["network_name"] = info->NetworkName;
        parameters["network_placement"] = info->NetworkPlacement;
        parameters["revenue"] = Of(info->Revenue);
    }
    if (kind.withUserProperties) AnalyticsSender::TryAppendUserPropertiesTo(parameters);

    auto& service = Services::Get<Services::LiveAnalytics>();
    // An empty `watchedStep` equals no step, so such a kind sends just the custom event. The
    // watched step sends both, the ad event first.
    if (report.step == kind.watchedStep) service.SendAdEvent(kind.watchedType, report.subject);
    service.SendCustomEvent(kind.eventName, parameters);
}

}  // namespace Quillbarn::Core::AnalyticsV2::Handlers
