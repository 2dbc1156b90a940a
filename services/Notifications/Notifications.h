#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Core/DateTime.h"

namespace Services {

/// A kind of notification, which the player can silence as a whole. Numbers are the platform's.
struct NotificationChannel {
    static constexpr int DefaultImportance = 3;
    static constexpr int Private = 0;

    std::string id;
    std::string name;
    std::string description;
    int importance = DefaultImportance;
    bool bypassesDoNotDisturb = false;
    bool showsBadge = false;
    bool lights = false;
    bool vibrates = false;
    int lockScreenVisibility = Private;
};

struct Notification {
    std::string title;
    std::string text;
    Engine::DateTime fireTime;
};

/// The phone's local notifications, and the permission to post them.
class Notifications {
public:
    static std::unique_ptr<Notifications> MakeStandIn();
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const Notification& notification, std::string_view channelId) = 0;
    virtual bool HasPermission(std::string_view permission) const = 0;
    /// The platform asks the player in a prompt of its own.
    virtual void RequestPermission(std::string_view permission) = 0;
};

}  // namespace Services
