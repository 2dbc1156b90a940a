/*
 * Journals live-analytics events by turning their arguments into one Args list per call. Nothing
 * is kept between calls and nothing is answered, so the journal line is the whole effect.
 */
#include "services/Analytics/LiveAnalytics.h"
#include "services/StandIn.h"

namespace Services {
namespace {

class LiveAnalyticsStandIn : public LiveAnalytics, public StandIn {
public:
    LiveAnalyticsStandIn() : StandIn("LiveAnalytics") {}

    void SendCustomEvent(std::string_view name, const Parameters& parameters) override {
        // Nesting the parameters keeps a key such as "name" from clashing with the event's own
        // name. An event without parameters still gets the member.
        Args values;
        for (const auto& [key, value] : parameters) values.Add({key, value});
        Note("SendCustomEvent", {{"name", name}, {"parameters", values}});
    }

    void SendProgressionEvent(ProgressionStatus status, std::string_view environment, std::string_view stage,
                              const std::optional<std::string>& value) override {
        Args args{{"status", Engine::EnumName(status)}, {"environment", environment}, {"stage", stage}};
        // The member is left out when there is no value, so a reader can tell that from an empty
        // text.
        if (value) args.Add({"value", *value});
        Note("SendProgressionEvent", args);
    }

    void SendAdEvent(AdType type, std::string_view placement) override {
        Note("SendAdEvent", {{"type", Engine::EnumName(type)}, {"placement", placement}});
    }

    void SendPurchaseEvent(std::string_view store, std::string_view currency, float amount, std::string_view itemId,
                           std::string_view category) override {
        // The amount is journalled as passed, with no conversion to cents.
        Note(
            "SendPurchaseEvent",
            {{"store", store}, {"currency", currency}, {"amount", amount}, {"itemId", itemId}, {"category", category}});
    }
};

}  // namespace

std::unique_ptr<LiveAnalytics> LiveAnalytics::MakeStandIn() {
    return std::make_unique<LiveAnalyticsStandIn>();
}

}  // namespace Services
