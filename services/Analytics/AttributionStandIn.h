#pragma once

#include "services/Analytics/Attribution.h"
#include "services/StandIn.h"

namespace Services {

class AttributionStandIn : public Attribution, public StandIn {
public:
    // Handed to onAttributionChanged by reference after a successful Start; a failed one does not
    // deliver it.
    Source source{.id = "house-attribution", .network = "Organic", .campaign = ""};
    std::string advertisingId = "00000000-0000-0000-0000-000000000000";

    AttributionStandIn() : StandIn("Attribution") {}

    void Start(Config config) override;
    void RequestAdvertisingId(std::function<void(const std::string&)> answer) override;
    void TrackEvent(const Event& event) override;
    void TrackAdRevenue(const AdRevenue& report) override;
};

}  // namespace Services
