#pragma once

#include <string>

namespace Quillbarn::Core::AnalyticsV2 {

/// What one ad impression earned.
struct RevenuePaidInfo {
    std::string NetworkName;
    std::string AdUnitId;
    std::string Placement;
    std::string NetworkPlacement;
    double Revenue = 0;  ///< US dollars.
};

}  // namespace Quillbarn::Core::AnalyticsV2
