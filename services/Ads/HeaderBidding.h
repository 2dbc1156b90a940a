#pragma once

#include <memory>
#include <string_view>

namespace Services {

/// The header-bidding service, whose buyers bid ahead of the mediation's waterfall.
class HeaderBidding {
public:
    static std::unique_ptr<HeaderBidding> MakeStandIn();
    virtual ~HeaderBidding() = default;

    /// Tells the buyers where the app's store page is.
    virtual void SetStoreUrl(std::string_view url) = 0;
};

}  // namespace Services
