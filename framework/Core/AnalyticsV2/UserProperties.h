#pragma once

#include <vector>

#include "services/Analytics/EventAnalytics.h"
#include "services/Analytics/LiveAnalytics.h"

/// How the handlers add the sender's user properties to an event.
namespace Quillbarn::Core::AnalyticsV2::AnalyticsSender {

/// Appends the texts, then the integers, then the doubles.
void TryAppendUserPropertiesToFBParam(std::vector<Services::EventAnalytics::Parameter>& parameters);
/// Sets the doubles, then the integers, then the texts, each in place of an entry of its name.
void TryAppendUserPropertiesTo(Services::LiveAnalytics::Parameters& parameters);

}  // namespace Quillbarn::Core::AnalyticsV2::AnalyticsSender
