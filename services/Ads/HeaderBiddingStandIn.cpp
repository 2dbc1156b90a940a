#include "services/Ads/HeaderBidding.h"
#include "services/StandIn.h"

namespace Services {
namespace {

class HeaderBiddingStandIn : public HeaderBidding, public StandIn {
public:
    HeaderBiddingStandIn() : StandIn("HeaderBidding") {}

    void SetStoreUrl(std::string_view url) override {
        // The address itself is a setting, and settings stay out of the journal.
        Note("SetStoreUrl", {{"query", url.substr(url.rfind('?') + 1)}});
    }
};

}  // namespace

std::unique_ptr<HeaderBidding> HeaderBidding::MakeStandIn() {
    return std::make_unique<HeaderBiddingStandIn>();
}

}  // namespace Services
