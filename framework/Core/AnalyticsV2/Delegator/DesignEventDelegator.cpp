/*
 * Reports a design event in two shapes. GameAnalytics gets one path joined with colons and the
 * optional value, while ByteBrew gets an event named after the widest category, with the details
 * as parameters. The ByteBrew handler also keeps a counter for each event name in the preferences
 * and raises it before each send.
 */
#include "framework/Core/AnalyticsV2/Delegator/DesignEventDelegator.h"

#include <array>

#include "engine/Core/Math.h"
#include "engine/Core/Text.h"
#include "engine/Platform/Prefs.h"
#include "services/Analytics/GameplayAnalytics.h"
#include "services/Analytics/LiveAnalytics.h"
#include "services/Service.h"

namespace Quillbarn::Core::AnalyticsV2::Delegator {
namespace {

class DesignEventHandler_GameAnalytics : public IDesignEventHandler {
    void SendEvent(const DesignReport& report) override {
        Services::Get<Services::GameplayAnalytics>().SendDesignEvent(report.Path(), report.eventValue);
    }
};

class DesignEventHandler_ByteBrew : public IDesignEventHandler {
    void SendEvent(const DesignReport& report) override {
        static constexpr std::array CategoryKeys{"category_main", "category_sub_1", "category_sub_2"};
        const auto& categories = report.categories;

        Services::LiveAnalytics::Parameters parameters{{"call_cnt", Engine::Text::Of(CountCall(report.eventName))}};
        // `at` throws on a fourth category instead of reading past the three keys.
        for (size_t i = 0; i < categories.size(); ++i) parameters[CategoryKeys.at(i)] = categories[i];
        parameters["event_name"] = report.eventName;
        // Left out when no value was given, so a missing value can be told from zero.
        if (report.eventValue) parameters["event_value"] = Engine::Text::Of(*report.eventValue);
        // For "shop", "gems" and "open" the service sees an event "shop" whose event_name is
        // "open".
        Services::Get<Services::LiveAnalytics>().SendCustomEvent(
            categories.empty() ? report.eventName : categories.front(), parameters);
    }

    /// How often this installation sent the event before.
    static int CountCall(const std::string& eventName) {
        // The key holds no category, so the same event name under two categories shares one
        // counter.
        const std::string key = "deh_bb_" + eventName;
        const int before = Engine::Prefs::GetInt(key);
        // `1LL` widens the sum, so a full int can't overflow before it is clamped. With 4 stored,
        // this saves 5 and the method returns 4.
        Engine::Prefs::SetInt(key, Engine::SaturateToInt(before + 1LL));
        return before;
    }
};

}  // namespace

std::string DesignReport::Path() const {
    return categories.empty() ? eventName : Engine::Text::Join(categories, ":") + ':' + eventName;
}

void DesignEventDelegator::TryAddGameAnalyticsHandler() {
    Add<DesignEventHandler_GameAnalytics>();
}

void DesignEventDelegator::TryAddByteBrew() {
    Add<DesignEventHandler_ByteBrew>();
}

}  // namespace Quillbarn::Core::AnalyticsV2::Delegator
