/*
 * Holds the user properties in three maps, one for each value type, and copies them into the
 * parameters of an outgoing event. The overload chosen by the value's type picks the map, so one
 * key can stand in several maps at once. The two append functions settle such a key differently:
 * one passes on every entry, the other keeps the last written.
 */
#include "framework/Core/AnalyticsV2/UserProperties.h"

#include "engine/Core/Global.h"
#include "engine/Core/Text.h"
#include "framework/Core/AnalyticsV2/AnalyticsSender.h"

namespace Quillbarn::Core::AnalyticsV2::AnalyticsSender {
namespace {

struct UserProperties {
    Engine::OrderedMap<std::string, std::string> _userPropertySet_String;
    Engine::OrderedMap<std::string, std::int64_t> _userPropertySet_Long;
    Engine::OrderedMap<std::string, double> _userPropertySet_Double;
};

UserProperties& Properties() {
    return Engine::Global<UserProperties>();
}

}  // namespace

void AddUserProperty(const std::string& key, const std::string& value) {
    Properties()._userPropertySet_String[key] = value;
}

void AddUserProperty(const std::string& key, std::int64_t value) {
    Properties()._userPropertySet_Long[key] = value;
}

void AddUserProperty(const std::string& key, double value) {
    Properties()._userPropertySet_Double[key] = value;
}

// The unnamed value only selects the map. A key added as an integer stays when it is removed with
// a text.
void RemoveUserProperty(const std::string& key, const std::string&) {
    Properties()._userPropertySet_String.Remove(key);
}

void RemoveUserProperty(const std::string& key, std::int64_t) {
    Properties()._userPropertySet_Long.Remove(key);
}

void RemoveUserProperty(const std::string& key, double) {
    Properties()._userPropertySet_Double.Remove(key);
}

void TryAppendUserPropertiesToFBParam(std::vector<Services::EventAnalytics::Parameter>& parameters) {
    const auto append = [&](const auto& set) {
        // Does not look for the name first, so a key held in two maps is appended twice.
        for (const auto& [name, value] : set) parameters.push_back({name, value});
    };
    append(Properties()._userPropertySet_String);
    append(Properties()._userPropertySet_Long);
    append(Properties()._userPropertySet_Double);
}

void TryAppendUserPropertiesTo(Services::LiveAnalytics::Parameters& parameters) {
    const auto append = [&](const auto& set) {
        for (const auto& [name, value] : set) parameters[name] = Engine::Text::Of(value);
    };
    // The order sets the precedence: a key held as 2.5, as 2 and as "gold" ends up as "gold".
    append(Properties()._userPropertySet_Double);
    append(Properties()._userPropertySet_Long);
    append(Properties()._userPropertySet_String);
}

}  // namespace Quillbarn::Core::AnalyticsV2::AnalyticsSender
