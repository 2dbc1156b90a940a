#pragma once

#include <string>

/// Tracks events at the attribution service, which knows each by a token.
namespace Quillbarn::Core::AnalyticsV2::Handlers::AdjustHelper {

void trackEvent(const std::string& eventName);
void trackEvent(const std::string& eventName, float revenue, const std::string& currency);

}  // namespace Quillbarn::Core::AnalyticsV2::Handlers::AdjustHelper
