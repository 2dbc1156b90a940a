/*
 * Declares the local notification service, whose permission state is one public set, so a
 * permission can be granted in advance as well as through a request.
 */
#pragma once

#include <set>

#include "services/Notifications/Notifications.h"
#include "services/StandIn.h"

namespace Services {

class NotificationsStandIn : public Notifications, public StandIn {
public:
    NotificationsStandIn() : StandIn("Notifications") {}

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const Notification& notification, std::string_view channelId) override;
    bool HasPermission(std::string_view permission) const override { return granted.contains(permission); }
    void RequestPermission(std::string_view permission) override;

    // The transparent `std::less<>` lets `HasPermission` look up a string view without building a
    // string.
    std::set<std::string, std::less<>> granted;
};

}  // namespace Services
