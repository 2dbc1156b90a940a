/*
 * Brackets the stages of a full-screen ad with named performance traces. The load trace runs from
 * the request to its success or failure, the show trace from the show request to display or
 * failure, and the complete trace from display to closing. The object keeps only the three names,
 * so a start and its stop belong together by name alone.
 */
#include "framework/Ads/Adopter/AdTraces.h"

#include <utility>
#include <vector>

#include "framework/Core/Performance/QbPerformanceTracker.h"

namespace Quillbarn::Ads::Adapter {
namespace {

using Services::AdError;
using Services::AdInfo;
using Attributes = std::vector<std::pair<std::string_view, std::string_view>>;

void Begin(std::string_view trace, const Attributes& attributes) {
    // An empty name switches the trace off, which is how a default-constructed AdTraces stays
    // silent.
    if (trace.empty()) return;
    QbPerformanceTracker::StartTrace(trace);
    for (const auto& [key, value] : attributes) QbPerformanceTracker::PutAttribute(trace, key, value);
}

void End(std::string_view trace, const Attributes& attributes) {
    if (trace.empty()) return;
    // Attributes go in while the trace is still running, so they precede the stop here and follow
    // the start in Begin.
    for (const auto& [key, value] : attributes) QbPerformanceTracker::PutAttribute(trace, key, value);
    QbPerformanceTracker::StopTrace(trace);
}

// The trailing underscore keeps these keys apart from those set at the start, so both values
// remain. The list holds views into `ad` and must not outlive it.
Attributes Outcome(const AdInfo& ad) {
    return {{"AdUnitId_", ad.adUnitId}, {"Network_", ad.networkName}, {"Placement_", ad.networkPlacement}};
}

}  // namespace

void AdTraces::LoadBegan(const std::string& adUnitId) const {
    Begin(load, {{"AdUnitId", adUnitId}});
}

void AdTraces::Loaded(const AdInfo& ad) const {
    End(load, Outcome(ad));
}

void AdTraces::LoadFailed(const AdInfo& ad, const AdError& error) const {
    End(load, {{"AdUnitId_", ad.adUnitId}, {"Error", error.message}});
}

void AdTraces::ShowBegan(const std::string& placement, const std::string& adUnitId) const {
    Begin(show, {{"Placement", placement}, {"AdUnitId", adUnitId}});
}

// The one event that touches two traces: being on screen ends the opening and starts the watching.
void AdTraces::Displayed(const AdInfo& ad) const {
    End(show, Outcome(ad));
    Begin(complete, {{"AdUnitId", ad.adUnitId}, {"Network", ad.networkName}, {"Placement", ad.networkPlacement}});
}

void AdTraces::DisplayFailed(const AdInfo& ad, const AdError& error) const {
    Attributes attributes = Outcome(ad);
    attributes.emplace_back("Error", error.message);
    End(show, attributes);
}

void AdTraces::Closed(const AdInfo& ad) const {
    End(complete, Outcome(ad));
}

}  // namespace Quillbarn::Ads::Adapter
