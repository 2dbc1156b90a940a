/*
 * Registers the channel at creation, then on the first frame asks for the Android permission, but
 * only if it is not yet held. Reminders are scheduled under the same channelId field that was
 * registered, so a new id changes both.
 */
#include "game/Managers/PushManager.h"

#include "engine/Core/Time.h"
#include "services/Notifications/Notifications.h"
#include "services/Service.h"

using namespace Engine;

ENGINE_COMPONENT(PushManager)

using Services::Notifications;

void PushManager::OnFirstFrame() {
    constexpr std::string_view Permission = "android.permission.POST_NOTIFICATIONS";
    auto& notifications = Services::Get<Notifications>();
    if (!notifications.HasPermission(Permission)) notifications.RequestPermission(Permission);
}

void PushManager::RegisterNotificationChannelForAndroid() const {
    Services::Get<Notifications>().RegisterChannel({channelId, "Default Channel Name", "Generic notifications"});
}

void PushManager::SendNotificationForAndroid() const {
    Services::Get<Notifications>().Schedule({title, message, Time::Local() + TimeSpan::FromSeconds(10)}, channelId);
}
