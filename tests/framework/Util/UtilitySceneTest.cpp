/*
 * Plays the small utilities (transform animators, camera moves, sprite and pointer helpers, screen
 * covers, toasts) in the Utilities scene and checks what they leave behind. Each test starts work
 * on named objects, lets time pass with RunFor or Step and then reads positions, scales or
 * activity. Callbacks append words to the shared trace, so one comparison shows both which of them
 * came and in what order. Refusals are read back with TakeError, which gives the number of
 * matching log lines.
 */
#include "engine/Platform/Input.h"
#include "engine/Render/Camera.h"
#include "engine/UI/CanvasGroup.h"
#include "framework/Util/Components/SpriteAnimator.h"
#include "framework/Util/SimpleCC/CameraController.h"
#include "framework/Util/SimpleLoading/SimpleLoading.h"
#include "framework/Util/SimpleMouseInput.h"
#include "framework/Util/SimpleTF/SimpleTransformer.h"
#include "framework/Util/SimpleTF/SimpleTransformer2.h"
#include "framework/Util/SimpleTM/SimpleToastMessage.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Quillbarn::Util;
using SimpleTF::SimpleTransformer2;
using Testing::Near;

class UtilitySceneTest : public Testing::EngineTest {
protected:
    UtilitySceneTest() { LoadScene("Utilities"); }

    static SimpleTransformer2& Animator() { return Find<SimpleTransformer2>("Director"); }
    // The word is copied into the callback but trace is reached through this, so the callback must
    // not outlive the fixture.
    std::function<void()> Note(std::string word) {
        return [this, word] { trace += word; };
    }

    std::string trace;
};

TEST_F(UtilitySceneTest, AChangeMovesOnlyTheFlaggedPartsAndOvershootsUnlessClamped) {
    // Rotation is left out of the flags, which is why Cow's y angle must still be 150 once the
    // change is over.
    const int option = SimpleTransformer2::Position | SimpleTransformer2::Scale;
    Animator().Change(Find("Cow"), option, 1, "end", "far", Note("cow "), false);
    Animator().Change(Find("Boar"), option, 1, "start", "end", "far", Note("boar"), true);
    RunFor(0.5);
    // Both objects follow the curve "far". Halfway through, the unclamped Cow is past the end at x
    // 6, while the clamped Boar is held at x 3.
    EXPECT_TRUE(Near(Find("Cow").Position(), {6, 0, 0}));
    EXPECT_TRUE(Near(Find("Boar").Position(), {3, 0, 0}));
    // Boar goes in the middle of its change, yet its callback must still come after Cow's. Had the
    // destruction itself called back, "boar" would stand first in the trace.
    Find("Boar").Destroy();
    RunFor(0.6);
    EXPECT_EQ(Find("Cow").LocalScale(), Vec3(2));
    EXPECT_NEAR(Find("Cow").EulerAngles().y, 150, 0.01);
    EXPECT_EQ(trace, "cow boar");
}

TEST_F(UtilitySceneTest, ARefusedChangeIsLoggedAndStillReportsDone) {
    Animator().Change(Find("Cow"), 8, 1, "end", "even", Note("1"), true);
    Animator().Change(Find("Cow"), 1, 1, "nowhere", "", "even", Note("2"), true);
    Animator().ChangePositionBezier(Find("Cow"), Pace::EveryFrame, 1, "high", "end", "odd", Note("3"));
    // No frame has run since the three calls, so each refused change called back before it
    // returned.
    EXPECT_EQ(trace, "123");
    EXPECT_EQ(TakeError("[SimpleTransformer2.Change] 해당 옵션을 실행할 수 없습니다. option: 8"), 1);
    EXPECT_EQ(TakeError("[SimpleTransformer2.Change] 끝 정보의 키가 없습니다."), 1);
    EXPECT_EQ(TakeError("[SimpleTransformer2.ChangeBezier] 커브 정보를 찾을 수 없습니다. key: odd"), 1);
}

TEST_F(UtilitySceneTest, ABezierArcsAndAShakeEndsAtHomeWithoutEverLeavingTheNumbers) {
    Animator().ChangePositionBezier(Find("Cow"), Pace::EveryPhysicsStep, 1, "high", "end", "even", {});
    Animator().Shake(Find("Boar"), 0.3f, 3, 1, 0.5f, true);
    // With 0 in place of Boar's 0.5, Lamp must stay in its place in every frame.
    Animator().Shake(Find("Lamp"), 0.3f, 3, 1, 0, false);
    float reach = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        // Keeps the farthest distance of all frames, since a single sample of a shake may fall
        // near the centre.
        reach = std::max(reach, glm::distance(Find("Boar").Position(), {-3, 0, -4}));
        ASSERT_TRUE(Near(Find("Lamp").Position(), {3, 0, 4}));
    }
    EXPECT_NEAR(reach, 0.9f, 0.11f);
    EXPECT_EQ(Find("Boar").Position(), Vec3(-3, 0, -4));
    EXPECT_TRUE(Near(Find("Cow").Position(), {0, 2, 0}, 0.15f));
}

TEST_F(UtilitySceneTest, TheOlderAnimatorRunsOneChangeAChannel) {
    auto& animator = Find<SimpleTF::SimpleTransformer>("Director");
    animator.ChangePosition("start", "even", 0, 1);
    animator.ChangeLocalPosition("end", "even", 0.49f, 1);
    animator.ChangeLocalScale("end", "even", 0, 0);
    // A refused call must leave the running changes alone: the position checked below still comes
    // from the calls above.
    animator.ChangePosition("start", "odd", 0, 1);
    EXPECT_EQ(TakeError("[SimpleTF.SimpleTransformer.ChangePosition] 해당 키의 커브를 찾을 수 없습니다. key: odd"), 1);
    RunFor(1);
    // This is neither Boar's first place, (-3, 0, -4), nor "start", which is (-3, 0, 0). The two
    // position changes share a channel, and the later one took over from the earlier midway.
    EXPECT_TRUE(Near(Find("Boar").Position(), {0, 0, -2}));
    EXPECT_EQ(Find("Boar").LocalScale(), Vec3(2));
    // The local change is still under way here. Boar standing at "start" a second later shows that
    // the immediate change ended it.
    animator.ChangePositionImmediate("start");
    RunFor(1);
    EXPECT_EQ(Find("Boar").Position(), Vec3(-3, 0, 0));
}

TEST_F(UtilitySceneTest, TheCameraGoesToWhereThePoseWas) {
    Find<SimpleCC::CameraController>("Director").CameraMoveTo("close", "smooth", 1);
    // The pose object moves after the camera has set out. The camera must still arrive at the pose
    // read when the move began.
    Find("Close").SetPosition({9, 9, 9});
    RunFor(0.25);
    EXPECT_NEAR(Camera::Main()->FieldOfView(), 35, 0.01);
    RunFor(1);
    EXPECT_TRUE(Near(Find("Camera").Position(), {0, 10, -12}));
}

TEST_F(UtilitySceneTest, TheSmallComponentsSpinFollowAndAnimate) {
    RunFor(0.7);
    EXPECT_TRUE(Near(Find("Spinner").EulerAngles(), {0, 64.5f, 0}, 0.01f));
    EXPECT_TRUE(Find("Lamp").IsActive());
    // Three changes fall before the next frame, and Lamp must end up with the last of them.
    for (const bool active : {false, true, false}) Find("Spinner").SetActive(active);
    Step(2);
    EXPECT_FALSE(Find("Lamp").IsActive());

    auto& clock = Find<SpriteAnimator>("Clock");
    const Asset<Sprite> three = clock.GetSprite("Three");
    EXPECT_EQ(Find<Image>("Clock").Sprite(), three);
    clock.Sort();
    // The order ignores case: comparing plain bytes would put "Three" before "six".
    EXPECT_EQ(clock.m_Names, (std::vector<std::string>{"six", "Three", "twelve"}));
    clock.Sort();
    EXPECT_EQ(clock.GetSortSymbol(), " ▼");
    EXPECT_EQ(clock.GetSprite("Three"), three);
}

TEST_F(UtilitySceneTest, ThePointerReportsDownMovesAndUp) {
    SimpleMouseInput mouse;
    mouse.Init([&](Vec3) { trace += "down "; }, [&](Vec3) { trace += "move "; }, [&](Vec3) { trace += "up"; });
    for (const auto feed : {Input::Feed::FingerDown, Input::Feed::FingerMove, Input::Feed::FingerUp}) {
        // The trace is empty only for the first event, so the finger lands at x 10 and then moves
        // and lifts at x 40, a distance of 30.
        feed(0, {trace.empty() ? 10 : 40, 0});
        Step();
        mouse.Update();
    }
    EXPECT_EQ(trace, "down move up");
    EXPECT_EQ(mouse.MoveDistance(), Vec3(30, 0, 0));
}

TEST_F(UtilitySceneTest, EveryCoverCallbackComesOnceAlsoWhenItStartsTheNextFade) {
    SimpleLoading::ShowPartsOfScreen();
    RunFor(0.25);
    EXPECT_NEAR(Find("Parts/Icon").LocalEulerAngles().z, 264, 0.1);
    SimpleLoading::ShowFullOfScreen([&] { SimpleLoading::HideFullOfScreen(Note("hidden ")); });
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
    RunFor(0.6);
    EXPECT_FALSE(Find("Full").IsActive());

    SimpleLoading::ShowFullOfScreen([&] { SimpleLoading::ShowFullOfScreen(Note("shown again")); });
    RunFor(0.1);
    // This comes while the first show is unfinished. That show's callback starts another, which
    // wins over the hide, so the cover ends at full alpha, and the hide's own callback still
    // comes.
    SimpleLoading::HideFullOfScreen(Note("cut short "));
    RunFor(0.3);
    EXPECT_EQ(trace, "hidden cut short shown again");
    EXPECT_EQ(Find<CanvasGroup>("Full").Alpha(), 1);
}

TEST_F(UtilitySceneTest, AToastReplacesTheLastAndMayStartTheNext) {
    using STM::SimpleToastMessage::Show;
    Show("Dropped", Note("dropped "));
    RunFor(1);
    // Replacing a toast drops its callback, unlike a cover's: "dropped " must never reach the
    // trace.
    Show("First", [&] { Show("Second", Note("second")); });
    // This call neither calls back nor displaces First, whose callback still starts Second.
    Show("", Note("empty "));
    RunFor(1);
    EXPECT_EQ(Find<UIRect>("Toast").ScreenCenter(), Vec2(360, 350));
    RunFor(3.9);
    EXPECT_EQ(trace, "");
    // Counted from First, nothing has called back after 4.9 seconds, and by 5.2 both toasts are
    // over.
    RunFor(0.3);
    EXPECT_EQ(trace, "second");
}

TEST_F(UtilitySceneTest, WithoutItsViewTheCoverStillCallsBack) {
    WriteAsset("templates/SimpleLoadingView.json", "{}");
    SimpleLoading::ShowFullOfScreen(Note("done"));
    EXPECT_EQ(trace, "done");
    EXPECT_EQ(TakeError("[SimpleLoading.InitView] 뷰 생성에 실패했습니다.") + TakeError("[ObjectUtil"), 2);
}

}  // namespace
