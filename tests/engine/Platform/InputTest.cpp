/*
 * Feeds raw key and finger events in and checks what each frame then sees. Events given to
 * Input::Feed wait for Step to begin a frame, while SetAxis, SetButton and SetTyping show in the
 * queries at once.
 */
#include <gmock/gmock.h>

#include "engine/Platform/Input.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using InputTest = Testing::EngineTest;
using enum FingerPhase;

TEST_F(InputTest, TwoTapsBetweenFramesAreBothSeenAsPressAndRelease) {
    for (const float x : {10.f, 20.f}) {
        Input::Feed::FingerDown(3, {x, 0});
        Input::Feed::FingerMove(3, {x, 4});
        Input::Feed::FingerUp(3, {x, 5});
    }
    std::vector<std::pair<FingerPhase, Vec2>> seen;
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        for (const Finger& finger : Input::Fingers()) seen.emplace_back(finger.phase, finger.position);
    }
    using testing::Pair;
    // A frame shows the finger in one phase, so the second tap waits for the first to end. The
    // moves to y = 4 are folded into the release at 5.
    EXPECT_THAT(seen, testing::ElementsAre(Pair(Began, Vec2(10, 0)), Pair(Ended, Vec2(10, 5)), Pair(Began, Vec2(20, 0)),
                                           Pair(Ended, Vec2(20, 5))));
    EXPECT_EQ(Input::PointerPosition(), Vec2(20, 5));
}

TEST_F(InputTest, LeavingTheForegroundCancelsFingersAndKeys) {
    Input::Feed::FingerDown(0, {1, 1});
    Input::Feed::KeyDown(Key::D);
    Input::Feed::ReleaseAll();
    Input::Feed::FingerUp(0, {1, 1});
    // One frame shows the press and the next the cancel; the late FingerUp adds nothing.
    Step(2);
    ASSERT_EQ(Input::Fingers().size(), 1u);
    EXPECT_EQ(Input::Fingers()[0].phase, Canceled);
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    Step();
    EXPECT_TRUE(Input::Fingers().empty());
}

TEST_F(InputTest, KeysTiltTheAxesUnlessTheJoystickOrAnInputFieldIsInUse) {
    const auto tilt = [] { return Vec3(Input::Axis("Horizontal"), Input::Axis("Vertical"), 0); };
    Input::Feed::KeyDown(Key::A);
    Input::Feed::KeyDown(Key::Up);
    Step();
    // Left and up together are scaled to length 1, which gives 1 / sqrt(2), about 0.7071, each.
    EXPECT_TRUE(Testing::Near(tilt(), {-0.7071f, 0.7071f, 0}));
    Input::SetAxis("Horizontal", 0.5f);
    // A joystick tilt replaces the keys on both axes, so the held Up no longer counts.
    EXPECT_EQ(tilt(), Vec3(0.5f, 0, 0));
    Input::SetAxis("Horizontal", 0);
    Input::SetTyping(true);
    EXPECT_EQ(tilt(), Vec3(0));
}

TEST_F(InputTest, APressCountsForOneFrameAndARepeatOnlyAsTyping) {
    Input::Feed::KeyDown(Key::Escape);
    Step();
    Input::SetButton("DebugMoney", true);
    EXPECT_TRUE(Input::KeyWentDown(Key::Escape));
    EXPECT_TRUE(Input::ButtonWentDown("DebugMoney"));

    // A second KeyDown without a KeyUp between them is a repeat.
    Input::Feed::KeyDown(Key::Escape);
    Step();
    EXPECT_FALSE(Input::KeyWentDown(Key::Escape));
    EXPECT_TRUE(Input::KeyTyped(Key::Escape));
    EXPECT_FALSE(Input::ButtonWentDown("DebugMoney"));
}

}  // namespace
}  // namespace Engine
