/*
 * Checks the managers that deal with the device: the render scale that PerformanceManager suggests
 * from the frame rate, and what PushManager asks of the platform's notification service, as noted
 * in a journal.
 */
#include <gmock/gmock.h>

#include "engine/Platform/Screen.h"
#include "game/Managers/PerformanceManager.h"
#include "game/Managers/PushManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ServiceJournal.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

using DeviceManagersTest = Testing::EngineTest;

TEST_F(DeviceManagersTest, TheSuggestedScaleSinksWhileFramesFallShortAndThenRecovers) {
    auto& performance = Object::Create("Performance").AddComponent<PerformanceManager>();
    const auto runAt = [&](int target, int seconds) {
        performance.AdjustFramerate(target);
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Step();
            performance.DetermineResolution();
        }
    };
    EXPECT_TRUE(Screen::NeverSleeps());
    // Frames come at 60 a second, short of the 90 asked for, so the scale sinks by way of 0.95 to
    // 0.9. A target of 30 is met, and the scale climbs back to 1.
    runAt(90, 10);
    EXPECT_NEAR(performance.CurrentFPS(), 60, 1);
    EXPECT_FLOAT_EQ(performance.CurrentRenderScale(), 0.9f);
    EXPECT_EQ(CountLogged("DetermineResolution: 0.95"), 1);
    runAt(30, 60);
    EXPECT_EQ(performance.CurrentFPS(), 30);
    EXPECT_EQ(performance.CurrentRenderScale(), 1);
}

TEST_F(DeviceManagersTest, TheChannelIsAlwaysRegisteredButPermissionIsAskedOnlyWhileItIsMissing) {
    Testing::ServiceJournal journal;
    Object::Create("Push").AddComponent<PushManager>();
    Step(3);
    EXPECT_THAT(journal.Take(),
                ElementsAre(HasSubstr("RegisterChannel id=honeyrill"), HasSubstr("POST_NOTIFICATIONS")));

    // The first manager has already asked for the permission, so this one must register the
    // channel and not ask again.
    auto& push = Object::Create("Push").AddComponent<PushManager>();
    Step(3);
    push.SendNotificationForAndroid();
    EXPECT_THAT(journal.Take(), ElementsAre(HasSubstr("RegisterChannel"), HasSubstr("fireTime=2026-03-02T09:00:10")));
}

}  // namespace
