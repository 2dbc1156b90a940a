/*
 * Chooses the services for each ad kind by overriding the registration hooks of the event
 * delegator. The base `Init` calls the hooks and each override adds one handler, so these classes
 * hold no state of their own. A hook that a class doesn't override stays empty, and that service
 * hears nothing of the ad kind. Handlers run in the order in which `Init` calls the hooks,
 * whatever the order written here.
 */
#pragma once

#include "framework/Core/AnalyticsV2/Delegator/AdsEventDelegator.h"
#include "framework/Core/AnalyticsV2/Handlers/AdKindHandlers.h"

// Which services hear of each ad kind.
namespace Quillbarn::Core::AnalyticsV2::Delegator {

// The overrides can be private because the base reaches them through virtual calls.
class BannerEventDelegator : public AdsEventDelegator {
    void TryAddGameAnalyticsHandler() override { Add<Handlers::BannerEventHandler_GameAnalytics>(); }
    void TryAddFirebaseHandler() override { Add<Handlers::BannerEventHandler_Firebase>(); }
    void TryAddAdjust() override { Add<Handlers::BannerEventHandler_Adjust>(); }
    void TryAddByteBrew() override { Add<Handlers::BannerEventHandler_ByteBrew>(); }
};

class InterstitialEventDelegator : public AdsEventDelegator {
    void TryAddGameAnalyticsHandler() override { Add<Handlers::InterstitialEventHandler_GameAnalytics>(); }
    void TryAddFirebaseHandler() override { Add<Handlers::InterstitialEventHandler_Firebase>(); }
    void TryAddAdjust() override { Add<Handlers::InterstitialEventHandler_Adjust>(); }
    void TryAddByteBrew() override { Add<Handlers::InterstitialEventHandler_ByteBrew>(); }
};

class RewardedEventDelegator : public AdsEventDelegator {
    void TryAddGameAnalyticsHandler() override { Add<Handlers::RewardedEventHandler_GameAnalytics>(); }
    void TryAddFirebaseHandler() override { Add<Handlers::RewardedEventHandler_Firebase>(); }
    void TryAddAdjust() override { Add<Handlers::RewardedEventHandler_Adjust>(); }
    void TryAddByteBrew() override { Add<Handlers::RewardedEventHandler_ByteBrew>(); }
};

// Has no hook for Adjust or ByteBrew, so native ads reach two services.
class NativeAdEventDelegator : public AdsEventDelegator {
    void TryAddGameAnalyticsHandler() override { Add<Handlers::NativeAdEventHandler_GameAnalytics>(); }
    void TryAddFirebaseHandler() override { Add<Handlers::NativeAdEventHandler_Firebase>(); }
};

// GameAnalytics and Adjust have no hook here; Firebase hears of a step first, then ByteBrew.
class OpenAdEventDelegator : public AdsEventDelegator {
    void TryAddFirebaseHandler() override { Add<Handlers::OpenAdEventHandler_Firebase>(); }
    void TryAddByteBrew() override { Add<Handlers::OpenAdEventHandler_ByteBrew>(); }
};

}  // namespace Quillbarn::Core::AnalyticsV2::Delegator
