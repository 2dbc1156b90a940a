/*
 * Passes an action on a notification, and its placement, to the registered handlers.
 */
#pragma once

#include <string>

#include "framework/Core/AnalyticsV2/Delegator/EventDelegator.h"

namespace Quillbarn::Core::AnalyticsV2::Delegator {

class IMobileNotificationEventHandler : public IEventHandler {
public:
    virtual void Send(const std::string& action, const std::string& placement) = 0;
};

/// What the player did with a notification.
class MobileNotificationEventDelegate : public EventDelegator<IMobileNotificationEventHandler> {
public:
    void Send(const std::string& action, const std::string& placement) {
        Dispatch(&IMobileNotificationEventHandler::Send, action, placement);
    }

private:
    // The other hooks stay empty, so `Init` registers a single handler and the event reaches one
    // service.
    void TryAddFirebaseHandler() override;
};

}  // namespace Quillbarn::Core::AnalyticsV2::Delegator
