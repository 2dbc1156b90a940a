#pragma once

#include <string>
#include <string_view>

#include "engine/Core/Enum.h"
#include "framework/Core/AnalyticsV2/ErrorInfo.h"
#include "framework/Core/AnalyticsV2/EventParameters.h"
#include "framework/Core/AnalyticsV2/RevenuePaidInfo.h"

namespace Quillbarn::Core::AnalyticsV2::Handlers {

// The vocabulary of the event-analytics service. The members' names are what is sent.
enum class EFirebaseEvent {
    ad_interstitial,
    ad_rewarded,
    ad_banner,
    ad_impression_invalid,
    ad_native,
    ad_openad,
    level_start,
    level_end,
    tutorial_complete,
    earn_virtual_currency,
    spend_virtual_currency
};
ENGINE_ENUM(EFirebaseEvent, ad_interstitial, ad_rewarded, ad_banner, ad_impression_invalid, ad_native, ad_openad,
            level_start, level_end, tutorial_complete, earn_virtual_currency, spend_virtual_currency)

enum class EFirebaseAction {
    load,
    fail_load,
    loaded,
    prompt,
    start,
    fail_start,
    show,
    fail_show,
    complete,
    fail_complete,
    click,
    revenue_paid
};
ENGINE_ENUM(EFirebaseAction, load, fail_load, loaded, prompt, start, fail_start, show, fail_show, complete,
            fail_complete, click, revenue_paid)

enum class EFirebaseParamKey {
    action,
    placement,
    is_first,
    world_id,
    stage_id,
    stage_state,
    fail,
    success,
    timespent,
    virtual_currency_name,
    item_name,
    value,
    fail_platform,
    fail_code
};
ENGINE_ENUM(EFirebaseParamKey, action, placement, is_first, world_id, stage_id, stage_state, fail, success, timespent,
            virtual_currency_name, item_name, value, fail_platform, fail_code)

/// What the handlers of the event-analytics service share.
namespace FirebaseHelper {

inline std::string Key(EFirebaseParamKey key) {
    return std::string(Engine::EnumName(key));
}

bool IsReady();

/// Offers the event to the studio's mirror, then, if the service is ready, logs it there with the user properties.
void LogEvent(std::string_view eventName, const EventParameters& parameters);

/// These send nothing, not even to the mirror, until the service is ready.
void Emit(EFirebaseEvent eventName, const EventParameters& parameters);
void SendEvent(EFirebaseEvent eventName, EFirebaseAction action, const std::string& placement, bool isFirst);
void SendFailEvent(EFirebaseEvent eventName, EFirebaseAction action, const std::string& placement,
                   const ErrorInfo& errorInfo);
void RevenuePaid(const RevenuePaidInfo& info);
/// Reports revenue that came from an ad unit of the wrong type.
void InvalidRevenuePaid(const RevenuePaidInfo& info, const std::string& adType);

}  // namespace FirebaseHelper
}  // namespace Quillbarn::Core::AnalyticsV2::Handlers
