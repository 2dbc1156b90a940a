#pragma once

#include <string>

#include "game/Common/SingletonBase.h"

/// Prepares local notifications: it registers the game's channel and asks for the permission to post.
class PushManager : public SingletonBase<PushManager> {
public:
    void RegisterNotificationChannelForAndroid() const;
    /// Schedules the reminder ten seconds ahead.
    void SendNotificationForAndroid() const;

private:
    void OnCreate() override { RegisterNotificationChannelForAndroid(); }
    void OnFirstFrame() override;

    std::string channelId = "honeyrill";
    std::string title = "Honeyrill";
    std::string message = "Your customers are hungry! Return now and serve your best dishes!";
    ENGINE_FIELDS(PushManager, Component, channelId, title, message)
};
