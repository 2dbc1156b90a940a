#pragma once

#include <cstdint>
#include <string>

#include "framework/Core/AnalyticsV2/Delegator/AdsEventDelegator.h"
#include "framework/Core/AnalyticsV2/Delegator/CustomEventDelegator.h"

namespace Quillbarn::Core::AnalyticsV2 {

class AnalyticsV2Settings;

namespace Delegator {
class DesignEventDelegator;
class FunnelEventDelegator;
class MobileNotificationEventDelegate;
class PaymentEventDelegator;
class ResourceEventDelegator;
class StageEventDelegator;
}  // namespace Delegator

/// The one door for analytics events: ask it for the delegator of a kind, and call that. Main thread only.
namespace AnalyticsSender {

/// How the reports name the ad mediation.
inline constexpr const char* AdPlatform = "applovin";

/// Sets analytics up once. Every delegator getter calls it.
void Init();
bool IsInited();
/// The defaults until `Init` has loaded the asset, and when there is none.
const AnalyticsV2Settings& Settings();

Delegator::StageEventDelegator& StageEvent();
Delegator::AdsEventDelegator& AdsAppOpen();
Delegator::AdsEventDelegator& AdsInterstitialEvent();
Delegator::AdsEventDelegator& AdsRewardedVideoEvent();
Delegator::AdsEventDelegator& AdsBannerEvent();
Delegator::AdsEventDelegator& NativeAdEvent();
Delegator::ResourceEventDelegator& ResourceEvent();
Delegator::FunnelEventDelegator& FunnelEvent();
Delegator::CustomEventDelegator& CustomEvent();
Delegator::PaymentEventDelegator& PaymentEvent();
Delegator::DesignEventDelegator& DesignEvent();
Delegator::MobileNotificationEventDelegate& MobileNotificationEvent();

/// Pauses or resumes the timer of a rewarded video's placement.
void OnApplicationPause(bool pauseStatus, const std::string& placement);

/// A mark, kept in the preferences, for events that are sent once per installation.
bool IsSendedEvent(const std::string& eventName);
void SetSendedEvent(const std::string& eventName);

/// User properties ride along with later events. Each value type has a set of its own, so the value given to
/// `RemoveUserProperty` only picks the set.
void AddUserProperty(const std::string& key, const std::string& value);
void AddUserProperty(const std::string& key, std::int64_t value);
void AddUserProperty(const std::string& key, double value);
void RemoveUserProperty(const std::string& key, const std::string& value);
void RemoveUserProperty(const std::string& key, std::int64_t value);
void RemoveUserProperty(const std::string& key, double value);

}  // namespace AnalyticsSender
}  // namespace Quillbarn::Core::AnalyticsV2
