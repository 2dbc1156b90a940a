/*
 * Builds the parameter lists of ad events and logs them at the event-analytics service. The
 * senders with fixed parameters lead to `LogEvent`, which passes the event to the mirror, converts
 * its values to the service's types, adds the user properties and sends the result. Readiness is
 * asked for anew at each call, and events that come too early are not kept for later.
 */
#include "framework/Core/AnalyticsV2/Handlers/FirebaseHelper.h"

#include "engine/Core/Text.h"
#include "framework/Core/AnalyticsV2/AnalyticsSender.h"
#include "framework/Core/AnalyticsV2/Handlers/QbAnalyticHelper.h"
#include "framework/Core/AnalyticsV2/UserProperties.h"
#include "framework/Core/App.h"
#include "services/Service.h"

namespace Quillbarn::Core::AnalyticsV2::Handlers::FirebaseHelper {
namespace {

using Engine::Text::Of;
using Services::EventAnalytics;

/// Adds a value in the service's type for it. The service has none for a flag.
struct Converter {
    // Both are references, so a converter serves one parameter and is gone after its visit.
    std::vector<EventAnalytics::Parameter>& converted;
    const std::string& name;

    // An empty value adds nothing, so its parameter does not appear at the service.
    void operator()(std::monostate) const {}
    // Needed beside the integral overload, which would otherwise accept a `bool` and send it as a
    // number.
    void operator()(bool) const {}
    void operator()(const std::string& text) const { converted.push_back({name, text}); }
    // The braces refuse a narrowing conversion, so an unsigned 64-bit type among the values would
    // not compile.
    void operator()(std::integral auto number) const { converted.push_back({name, std::int64_t{number}}); }
    void operator()(std::floating_point auto number) const { converted.push_back({name, double{number}}); }
};

// The amount is given twice, as `value` and as `revenue`, with the currency fixed to USD.
EventParameters ImpressionParameters(const RevenuePaidInfo& info, EventValue adType) {
    return {{"ad_platform", AnalyticsSender::AdPlatform},
            {"ad_source", info.NetworkName},
            {"ad_unit_name", info.AdUnitId},
            {"ad_format", info.NetworkPlacement},
            {"ad_type", std::move(adType)},
            {"currency", "USD"},
            {"value", info.Revenue},
            {"revenue", info.Revenue}};
}

}  // namespace

bool IsReady() {
    return App::IsInitedFirebase();
}

void LogEvent(std::string_view eventName, const EventParameters& parameters) {
    // The mirror gets the parameters unconverted, flags and empty values included.
    QbAnalyticHelper::Log(eventName, parameters);
    if (!IsReady()) return;

    std::vector<EventAnalytics::Parameter> converted;
    for (const auto& [name, value] : parameters) std::visit(Converter{converted, name}, value);
    AnalyticsSender::TryAppendUserPropertiesToFBParam(converted);
    Services::Get<EventAnalytics>().LogEvent(eventName, converted);
}

void Emit(EFirebaseEvent eventName, const EventParameters& parameters) {
    if (IsReady()) LogEvent(Engine::EnumName(eventName), parameters);
}

void SendEvent(EFirebaseEvent eventName, EFirebaseAction action, const std::string& placement, bool isFirst) {
    // The flag goes out as 1 or 0, because a `bool` would be dropped by the converter.
    Emit(eventName, {{Key(EFirebaseParamKey::action), Of(action)},
                     {Key(EFirebaseParamKey::placement), placement},
                     {Key(EFirebaseParamKey::is_first), isFirst ? 1 : 0}});
}

void SendFailEvent(EFirebaseEvent eventName, EFirebaseAction action, const std::string& placement,
                   const ErrorInfo& errorInfo) {
    Emit(eventName, {{Key(EFirebaseParamKey::action), Of(action)},
                     {Key(EFirebaseParamKey::placement), placement},
                     {Key(EFirebaseParamKey::fail_platform), Of(errorInfo.ErrorFromType)},
                     {Key(EFirebaseParamKey::fail_code), Of(errorInfo.ErrorCode)}});
}

void RevenuePaid(const RevenuePaidInfo& info) {
    // The event name is the service's constant and not a member of `EFirebaseEvent`, so this makes
    // the check of `Emit` itself. No ad type is given here; `InvalidRevenuePaid` gives one.
    if (IsReady()) LogEvent(EventAnalytics::AdImpressionEvent, ImpressionParameters(info, {}));
}

void InvalidRevenuePaid(const RevenuePaidInfo& info, const std::string& adType) {
    Emit(EFirebaseEvent::ad_impression_invalid, ImpressionParameters(info, adType));
}

}  // namespace Quillbarn::Core::AnalyticsV2::Handlers::FirebaseHelper
