#pragma once

#include "engine/Core/Text.h"
#include "framework/Core/AnalyticsV2/Handlers/AdsEventHandlers.h"
#include "services/Service.h"

// What sets each ad kind apart at each service.
namespace Quillbarn::Core::AnalyticsV2::Handlers {

struct BannerEventHandler_GameAnalytics : AdsEventHandler_GameAnalytics {
    BannerEventHandler_GameAnalytics()
        : AdsEventHandler_GameAnalytics("BannerEventHandler_GameAnalytics", AdType::Banner) {}
};

struct InterstitialEventHandler_GameAnalytics : AdsEventHandler_GameAnalytics {
    InterstitialEventHandler_GameAnalytics()
        : AdsEventHandler_GameAnalytics("InterstitialEventHandler_GameAnalytics", AdType::Interstitial) {}
};

struct RewardedEventHandler_GameAnalytics : AdsEventHandler_GameAnalytics {
    RewardedEventHandler_GameAnalytics()
        : AdsEventHandler_GameAnalytics("RewardedEventHandler_GameAnalytics", AdType::RewardedVideo) {}
};

/// The service has no ad type for native ads, so they go as design events.
struct NativeAdEventHandler_GameAnalytics : IAdsEventHandler {
    void Report(const AdReport& report) override {
        LogNativeAd("NativeAdEventHandler_GameAnalytics", report);
        Services::Get<Services::GameplayAnalytics>().SendDesignEvent(
            Engine::Text::Format("NativeAd:{0}:{1}", report.step, report.subject));
    }
};

struct BannerEventHandler_Firebase : AdsEventHandler_Firebase {
    BannerEventHandler_Firebase()
        : AdsEventHandler_Firebase({"BannerEventHandler_Firebase", EFirebaseEvent::ad_banner, "av2_beh_if"}) {}
};

struct InterstitialEventHandler_Firebase : AdsEventHandler_Firebase {
    InterstitialEventHandler_Firebase()
        : AdsEventHandler_Firebase({"InterstitialEventHandler_Firebase", EFirebaseEvent::ad_interstitial, "av2_ieh_if",
                                    EFirebaseAction::complete}) {}

    void SendInvalidUnitIdEvent(const RevenuePaidInfo& info) { ReportInvalidUnit(info, "interstitial"); }
};

struct RewardedEventHandler_Firebase : AdsEventHandler_Firebase {
    RewardedEventHandler_Firebase()
        : AdsEventHandler_Firebase({"RewardedEventHandler_Firebase", EFirebaseEvent::ad_rewarded, "av2_reh_if"}) {}

    void SendInvalidUnitIdEvent(const RevenuePaidInfo& info) { ReportInvalidUnit(info, "reward_video"); }
};

struct NativeAdEventHandler_Firebase : AdsEventHandler_Firebase {
    static constexpr std::string_view ClassName = "NativeAdEventHandler_Firebase";

    NativeAdEventHandler_Firebase() : AdsEventHandler_Firebase({ClassName, EFirebaseEvent::ad_native, "av2_naeh_if"}) {}

    void Log(const AdReport& report) const override { LogNativeAd(ClassName, report); }
};

struct OpenAdEventHandler_Firebase : AdsEventHandler_Firebase {
    OpenAdEventHandler_Firebase()
        : AdsEventHandler_Firebase(
              {"OpenAdEventHandler_Firebase", EFirebaseEvent::ad_openad, "av2_oaeh_if", EFirebaseAction::complete}) {}
};

struct BannerEventHandler_Adjust : AdsEventHandler_Adjust {
    BannerEventHandler_Adjust() : AdsEventHandler_Adjust("BannerEventHandler_Adjust", std::nullopt) {}
};

struct InterstitialEventHandler_Adjust : AdsEventHandler_Adjust {
    InterstitialEventHandler_Adjust()
        : AdsEventHandler_Adjust("InterstitialEventHandler_Adjust", ESpecificValueStyle::AdImpression_Interstitial) {}
};

struct RewardedEventHandler_Adjust : AdsEventHandler_Adjust {
    RewardedEventHandler_Adjust()
        : AdsEventHandler_Adjust("RewardedEventHandler_Adjust", ESpecificValueStyle::AdImpression_RewardedVideo) {}
};

struct BannerEventHandler_ByteBrew : AdsEventHandler_ByteBrew {
    BannerEventHandler_ByteBrew() : AdsEventHandler_ByteBrew({.eventName = "ad_bn"}) {}
};

struct InterstitialEventHandler_ByteBrew : AdsEventHandler_ByteBrew {
    InterstitialEventHandler_ByteBrew()
        : AdsEventHandler_ByteBrew({.eventName = "ad_is", .watchedStep = EAdStep::Show}) {}
};

struct RewardedEventHandler_ByteBrew : AdsEventHandler_ByteBrew {
    RewardedEventHandler_ByteBrew()
        : AdsEventHandler_ByteBrew({.eventName = "ad_rv",
                                    .watchedStep = EAdStep::Complete,
                                    .watchedType = AdType::Reward,
                                    .withUserProperties = true}) {}
};

struct OpenAdEventHandler_ByteBrew : AdsEventHandler_ByteBrew {
    OpenAdEventHandler_ByteBrew() : AdsEventHandler_ByteBrew({.eventName = "ad_op", .watchedStep = EAdStep::Show}) {}
};

}  // namespace Quillbarn::Core::AnalyticsV2::Handlers
