/*
 * Builds an attribution event from a token, with or without money, and hands it to the attribution
 * service through one shared function that first attaches the user's id.
 */
#include "framework/Core/AnalyticsV2/Handlers/AdjustHelper.h"

#include "framework/Core/User.h"
#include "services/Analytics/Attribution.h"
#include "services/Service.h"

namespace Quillbarn::Core::AnalyticsV2::Handlers::AdjustHelper {
namespace {

using Services::Attribution;

void Track(Attribution::Event event) {
    const std::string userId = User::FIREBASE_UID();
    // Without an id the event still goes out, just without the `fbid` parameter.
    if (!userId.empty()) event.callbackParameters.emplace_back("fbid", userId);
    Services::Get<Attribution>().TrackEvent(event);
}

}  // namespace

void trackEvent(const std::string& eventName) {
    Track({.token = eventName});
}

void trackEvent(const std::string& eventName, float revenue, const std::string& currency) {
    Track({.token = eventName, .revenue = Attribution::Money{revenue, currency}});
}

}  // namespace Quillbarn::Core::AnalyticsV2::Handlers::AdjustHelper
