/*
 * Reports an action on a notification to Firebase, the one service registered here, as a single
 * event with the action and the placement as parameters.
 */
#include "framework/Core/AnalyticsV2/Delegator/MobileNotificationEventDelegate.h"

#include "framework/Core/AnalyticsV2/DebugLogger.h"
#include "framework/Core/AnalyticsV2/Handlers/FirebaseHelper.h"

namespace Quillbarn::Core::AnalyticsV2::Delegator {
namespace {

class MobileNotificationEventHandler_Firebase : public IMobileNotificationEventHandler {
    void Send(const std::string& action, const std::string& placement) override {
        // An event that comes too early is dropped, not kept for later. The check stands before
        // the log line, so the log shows just the events that are passed on.
        if (!Handlers::FirebaseHelper::IsReady()) return;
        DebugLogger::Log("MobileNotificationEventHandler_Firebase", "Send", "action: {0},  placement: {1}", action,
                         placement);
        Handlers::FirebaseHelper::LogEvent("mobile_notification", {{"action", action}, {"placement", placement}});
    }
};

}  // namespace

void MobileNotificationEventDelegate::TryAddFirebaseHandler() {
    Add<MobileNotificationEventHandler_Firebase>();
}

}  // namespace Quillbarn::Core::AnalyticsV2::Delegator
