/*
 * Declares handlers that answer the delegators' interfaces by logging. The ad kinds share one
 * class, which takes a name for the log and optionally a style under which shows are counted;
 * small structs fix these two arguments, so that a kind can be created without any. The remaining
 * handlers implement their interface directly and hold no state of their own.
 */
#pragma once

#include "framework/Core/AnalyticsV2/Delegator/CustomEventDelegator.h"
#include "framework/Core/AnalyticsV2/Delegator/DesignEventDelegator.h"
#include "framework/Core/AnalyticsV2/Delegator/FunnelEventDelegator.h"
#include "framework/Core/AnalyticsV2/Delegator/MobileNotificationEventDelegate.h"
#include "framework/Core/AnalyticsV2/Delegator/PaymentEventDelegator.h"
#include "framework/Core/AnalyticsV2/Delegator/ResourceEventDelegator.h"
#include "framework/Core/AnalyticsV2/Delegator/StageEventDelegator.h"
#include "framework/Core/AnalyticsV2/Handlers/AdsEventHandlers.h"

// Handlers that only write to the log. To watch a kind, add one in its delegator's `TryAddDummyHandler`.
namespace Quillbarn::Core::AnalyticsV2::Handlers {

// The counter is a private base, so outside code sees an ad handler and cannot reach the counting.
class AdsEventHandler_Dummy : public IAdsEventHandler, private ImpressionCounter {
public:
    // Without a style, shows are logged but not counted.
    explicit AdsEventHandler_Dummy(std::string_view kind, std::optional<ESpecificValueStyle> impressionStyle = {})
        : kind(kind), impressionStyle(impressionStyle) {}

    void Report(const AdReport& report) override;

private:
    // Called back by the counter from within `Report`, once for each count that has a token.
    void OnMilestone(ESpecificValueStyle style, int value, const std::string& token) override;
    void Log(EAdStep step, const std::string& text) const;

    // A view, not a copy, so the text must outlive the handler. The kinds below pass string
    // literals, which do.
    std::string_view kind;
    std::optional<ESpecificValueStyle> impressionStyle;
};

// Gives no style, so a shown banner leaves the user's counts alone.
struct BannerEventHanlder_Dummy : AdsEventHandler_Dummy {
    BannerEventHanlder_Dummy() : AdsEventHandler_Dummy("Banner") {}
};

// A show raises both the total and the interstitial count in the user's record.
struct InterstitialEventHandler_Dummy : AdsEventHandler_Dummy {
    InterstitialEventHandler_Dummy()
        : AdsEventHandler_Dummy("Interstitial", ESpecificValueStyle::AdImpression_Interstitial) {}
};

// A show raises both the total and the rewarded count, and may reach a milestone of either.
struct RewardedEventHandler_Dummy : AdsEventHandler_Dummy {
    RewardedEventHandler_Dummy()
        : AdsEventHandler_Dummy("RewardedVideo", ESpecificValueStyle::AdImpression_RewardedVideo) {}
};

// Logs with the common text of `Describe`, not with that of `LogNativeAd`.
struct NativeAdEventHandler_Dummy : AdsEventHandler_Dummy {
    NativeAdEventHandler_Dummy() : AdsEventHandler_Dummy("NativeAd") {}
};

// Not counted either, not even in the total: a show is counted only where a style is given.
struct OpenAdEventHandler_Dummy : AdsEventHandler_Dummy {
    OpenAdEventHandler_Dummy() : AdsEventHandler_Dummy("OpenAd") {}
};

struct StageEventHandler_Dummy : Delegator::IStageEventHandler {
    void StartStage(const Delegator::StageName& stage) override;
    // The only stage call that has a score to log.
    void CompleteStage(const Delegator::StageName& stage, int score) override;
    void FailStage(const Delegator::StageName& stage) override;
};

struct ResourceEventHandler_Dummy : Delegator::IResourceEventHandler {
    void Report(const Delegator::ResourceReport& report) override;
};

struct PaymentEventHandler_Dummy : Delegator::IPaymentEventHandler {
    void Send(const Delegator::Payment& payment) override;
};

struct DesignEventHandler_Dummy : Delegator::IDesignEventHandler {
    void SendEvent(const Delegator::DesignReport& report) override;
};

struct MobileNotificationEventHandler_Dummy : Delegator::IMobileNotificationEventHandler {
    void Send(const std::string& action, const std::string& placement) override;
};

struct FunnelEventHandler_Dummy : Delegator::IFunnelEventHandler {
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, const std::string& eventLog) override;
};

struct CustomEventHandler_Dummy : Delegator::ICustomEventHandler {
    void SendCustomEvent(const std::string& eventName, const Delegator::CustomEventParams& params) override;
};

}  // namespace Quillbarn::Core::AnalyticsV2::Handlers
