#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Services {

/// The event-analytics service: named events with typed parameters.
class EventAnalytics {
public:
    struct Parameter {
        std::string name;
        std::variant<std::string, std::int64_t, double> value;
    };

    /// The service's standard name for a paid ad impression.
    static constexpr std::string_view AdImpressionEvent = "ad_impression";

    static std::unique_ptr<EventAnalytics> MakeStandIn();
    virtual ~EventAnalytics() = default;

    virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;
};

}  // namespace Services
