/*
 * Journals the attribution calls and answers the two that take a callback with the values held in
 * the public fields. Those fields are read when the answer comes, not when the call is made, so a
 * change in between still counts.
 */
#include "services/Analytics/AttributionStandIn.h"

namespace Services {

std::unique_ptr<Attribution> Attribution::MakeStandIn() {
    return std::make_unique<AttributionStandIn>();
}

void AttributionStandIn::Start(Config config) {
    // The app token is left out, and of the secret only its presence is recorded.
    Note("Start", {{"environment", config.environment == Environment::Sandbox ? "Sandbox" : "Production"},
                   {"logLevel", config.logLevel == LogLevel::Info ? "Info" : "Error"},
                   {"sendInBackground", config.sendInBackground},
                   {"hasAppSecret", config.appSecret.has_value()}});
    Answer("Start", [this, changed = std::move(config.onAttributionChanged)](bool succeeded) {
        // A failed start is silent, and the callback may be empty.
        if (succeeded && changed) changed(source);
    });
}

void AttributionStandIn::RequestAdvertisingId(std::function<void(const std::string&)> answer) {
    Note("RequestAdvertisingId");
    // Failure still answers, with the empty id that the interface promises. The callback itself
    // must not be empty, as it is called unchecked.
    Answer("RequestAdvertisingId",
           [this, answer = std::move(answer)](bool succeeded) { answer(succeeded ? advertisingId : ""); });
}

void AttributionStandIn::TrackEvent(const Event& event) {
    Args args{{"token", event.token}};
    // Without revenue both members are absent, which differs from an amount of 0.
    if (event.revenue) {
        args.Add({"revenue", event.revenue->amount});
        args.Add({"currency", event.revenue->currency});
    }
    for (const auto& [name, value] : event.callbackParameters) args.Add({name, value});
    Note("TrackEvent", args);
}

void AttributionStandIn::TrackAdRevenue(const AdRevenue& report) {
    Note("TrackAdRevenue", {{"source", report.source},
                            {"revenue", report.revenue.amount},
                            {"currency", report.revenue.currency},
                            {"network", report.network},
                            {"unit", report.unit},
                            {"placement", report.placement}});
}

}  // namespace Services
