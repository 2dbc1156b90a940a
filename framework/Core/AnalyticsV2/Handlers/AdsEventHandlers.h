#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/Core/AnalyticsV2/AdjustEventSettings.h"
#include "framework/Core/AnalyticsV2/Delegator/AdsEventDelegator.h"
#include "framework/Core/AnalyticsV2/Handlers/FirebaseHelper.h"
#include "services/Analytics/GameplayAnalytics.h"
#include "services/Analytics/LiveAnalytics.h"

// One handler for each service does the work for all the ad kinds; a kind's own handler only says how it differs.
namespace Quillbarn::Core::AnalyticsV2::Handlers {

using Delegator::AdReport;
using Delegator::EAdStep;
using Delegator::IAdsEventHandler;

/// The text of a development log line about the report; revenue is told in full.
std::string Describe(const AdReport& report);
/// The ordinary log line of the native-ad handlers.
void LogNativeAd(std::string_view className, const AdReport& report);

class AdsEventHandler_Firebase : public IAdsEventHandler {
public:
    struct Kind {
        std::string_view className;
        EFirebaseEvent event;
        std::string_view isFirstKey;
        EFirebaseAction showAction = EFirebaseAction::show;
    };

    explicit AdsEventHandler_Firebase(const Kind& kind) : kind(kind) {}

    void Report(const AdReport& report) override;

    /// True until an ad of this kind has been shown on this installation.
    bool IsFirst() const;
    void SetIsFirst(bool first);

protected:
    void ReportInvalidUnit(const RevenuePaidInfo& info, const std::string& adType);

private:
    virtual void Log(const AdReport& report) const;
    EFirebaseAction ActionOf(EAdStep step) const;

    Kind kind;
};

class AdsEventHandler_GameAnalytics : public IAdsEventHandler {
public:
    using AdType = Services::GameplayAnalytics::AdType;

    AdsEventHandler_GameAnalytics(std::string_view className, AdType type) : className(className), type(type) {}

    void Report(const AdReport& report) override;

private:
    std::optional<Services::GameplayAnalytics::AdAction> ActionOf(const AdReport& report) const;

    std::string_view className;
    AdType type;
};

/// Counts a shown full-screen ad in the user's record, and finds the tokens of the milestones that it reaches.
class ImpressionCounter {
public:
    virtual ~ImpressionCounter() = default;

protected:
    /// `style` is that of interstitials or of rewarded videos.
    void CountImpression(ESpecificValueStyle style);

private:
    void TrySendImpressionEvent(ESpecificValueStyle style, int value);
    virtual void OnMilestone(ESpecificValueStyle style, int value, const std::string& token) = 0;
};

class AdsEventHandler_Adjust : public IAdsEventHandler, private ImpressionCounter {
public:
    /// Without a style the kind's impressions are not counted.
    AdsEventHandler_Adjust(std::string_view className, std::optional<ESpecificValueStyle> impressionStyle)
        : className(className), impressionStyle(impressionStyle) {}

    void Report(const AdReport& report) override;

private:
    void OnMilestone(ESpecificValueStyle style, int value, const std::string& token) override;

    std::string_view className;
    std::optional<ESpecificValueStyle> impressionStyle;
};

class AdsEventHandler_ByteBrew : public IAdsEventHandler {
public:
    using AdType = Services::LiveAnalytics::AdType;

    struct Kind {
        std::string_view eventName;
        /// The step that the service also hears of as an ad event, and that event's type.
        std::optional<EAdStep> watchedStep;
        AdType watchedType = AdType::Interstitial;
        bool withUserProperties = false;
    };

    explicit AdsEventHandler_ByteBrew(const Kind& kind) : kind(kind) {}

    void Report(const AdReport& report) override;

private:
    Kind kind;
};

}  // namespace Quillbarn::Core::AnalyticsV2::Handlers
