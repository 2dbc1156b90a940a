/*
 * Journals the calls made to a notification service and shows nothing on the device. Channels and
 * schedules end at their journal line, so neither is kept or checked against the other. Only a
 * permission request gets an answer: the script for that call decides whether it is allowed, and
 * an allowed one joins the set that `HasPermission` reads.
 */
#include "services/Notifications/NotificationsStandIn.h"

namespace Services {

std::unique_ptr<Notifications> Notifications::MakeStandIn() {
    return std::make_unique<NotificationsStandIn>();
}

void NotificationsStandIn::RegisterChannel(const NotificationChannel& channel) {
    Note("RegisterChannel", {{"id", channel.id},
                             {"name", channel.name},
                             {"description", channel.description},
                             {"importance", channel.importance},
                             {"bypassesDoNotDisturb", channel.bypassesDoNotDisturb},
                             {"showsBadge", channel.showsBadge},
                             {"lights", channel.lights},
                             {"vibrates", channel.vibrates},
                             {"lockScreenVisibility", channel.lockScreenVisibility}});
}

void NotificationsStandIn::Schedule(const Notification& notification, std::string_view channelId) {
    Note("Schedule", {{"channel", channelId},
                      {"title", notification.title},
                      {"text", notification.text},
                      {"fireTime", notification.fireTime.ToString(Engine::DateTime::RoundTrip)}});
}

void NotificationsStandIn::RequestPermission(std::string_view permission) {
    Note("RequestPermission", {{"permission", permission}});
    // The answer comes in a later frame, when the caller's view may no longer be valid, so the
    // lambda keeps a string of its own.
    Answer("RequestPermission", [this, permission = std::string(permission)](bool allowed) {
        // A refusal changes nothing, so a permission granted earlier stays granted.
        if (allowed) granted.insert(permission);
    });
}

}  // namespace Services
