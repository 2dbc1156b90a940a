/*
 * Journals analytics events, with their typed parameters nested under a member of their own, apart
 * from the event's name.
 */
#include "services/Analytics/EventAnalytics.h"
#include "services/StandIn.h"

namespace Services {
namespace {

class EventAnalyticsStandIn : public EventAnalytics, public StandIn {
public:
    EventAnalyticsStandIn() : StandIn("EventAnalytics") {}

    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override {
        Args values;
        for (const Parameter& parameter : parameters) {
            // The held type picks the Arg constructor, so a text is quoted while an integer or a
            // double is written as a number.
            std::visit([&](const auto& value) { values.Add({parameter.name, value}); }, parameter.value);
        }
        Note("LogEvent", {{"name", name}, {"parameters", values}});
    }
};

}  // namespace

std::unique_ptr<EventAnalytics> EventAnalytics::MakeStandIn() {
    return std::make_unique<EventAnalyticsStandIn>();
}

}  // namespace Services
