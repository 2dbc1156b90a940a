#pragma once

#include <string>
#include <string_view>

#include "services/Ads/AdMediation.h"

namespace Quillbarn::Ads::Adapter {

/// Times the loading, the opening and the watching of one full-screen ad format with performance traces.
class AdTraces {
public:
    /// Traces nothing.
    AdTraces() = default;
    AdTraces(std::string_view load, std::string_view show, std::string_view complete)
        : load(load), show(show), complete(complete) {}

    void LoadBegan(const std::string& adUnitId) const;
    void Loaded(const Services::AdInfo& ad) const;
    void LoadFailed(const Services::AdInfo& ad, const Services::AdError& error) const;
    void ShowBegan(const std::string& placement, const std::string& adUnitId) const;
    void Displayed(const Services::AdInfo& ad) const;
    void DisplayFailed(const Services::AdInfo& ad, const Services::AdError& error) const;
    void Closed(const Services::AdInfo& ad) const;

private:
    std::string_view load;
    std::string_view show;
    std::string_view complete;
};

}  // namespace Quillbarn::Ads::Adapter
