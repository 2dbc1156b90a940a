/*
 * Checks small helpers for views: a director that fades and scales a popup in and out, a click
 * animation, a button that opens an address, and lookups by path. Each test builds its objects
 * from scene text, drives them by calls and by running time, and then reads alpha, scale,
 * callbacks or logged errors.
 */
#include <gmock/gmock.h>

#include "engine/Platform/Links.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Image.h"
#include "framework/UI/Popup/ShowHideDirector.h"
#include "framework/UI/v2/AssignHelper.h"
#include "framework/UI/v2/UIBase.h"
#include "framework/UI/v2/UIComponentUtil.h"
#include "framework/UI/v2/UIGeneratorSettings.h"
#include "tests/support/EngineTest.h"

namespace Quillbarn::UIv2 {
namespace {

using namespace Engine;
using ViewHelpersTest = Testing::EngineTest;

TEST_F(ViewHelpersTest, EachShowOrHideCallsBackOnceAndCutsTheLastShort) {
    Scenes::Add(R"([{"name": "Popup", "CanvasGroup": {}, "Image": {"color": "#FF0000"}, "ShowHideDirector": {
        "_canvasGroupList": [".", null], "_imageList": ["."], "_transforms": ["."], "_duration": 1,
        "_curveForHide": [[0, 0], [0.5, 1]]}}])");
    auto& director = Find<UI::Popup::ShowHideDirector>("Popup");
    std::string calls;
    // The first callback has been called by the time Hide returns, though its fade was only half
    // done; the callback of the repeated Show is never heard.
    director.Show([&] { calls += "shown "; });
    director.Show([&] { calls += "again "; });
    RunFor(0.5);
    EXPECT_NEAR(Find<CanvasGroup>("Popup").Alpha(), 0.5, 0.03);

    director.Hide([&] { calls += "hidden "; });
    EXPECT_EQ(calls, "shown ");
    // A quarter of the way through, alpha has gone from 1 to 0.75. The hide curve reaches 1 at
    // half time, so the scale is already halfway.
    RunFor(0.25);
    EXPECT_NEAR(Find<Image>("Popup").Color().a, 0.75, 0.03);
    EXPECT_NEAR(Find("Popup").LocalScale().x, 0.5, 0.05);
    RunFor(1);
    director.Show([&] { calls += "at once"; }, true);
    EXPECT_EQ(calls, "shown hidden at once");
    EXPECT_EQ(Find("Popup").LocalScale(), Vec3(1));
}

TEST_F(ViewHelpersTest, CallbacksThatShowAndHideInTurnCanBeInterrupted) {
    Scenes::Add(R"([{"name": "Popup", "ShowHideDirector": {"_transforms": ["."]}}])");
    auto& director = Find<UI::Popup::ShowHideDirector>("Popup");
    int turns = 0;
    std::function<void()> blink = [&] {
        // The limit ends the recursion if the callbacks keep setting each other off.
        if (++turns < 100) director.IsShown() ? director.Hide(blink) : director.Show(blink);
    };
    blink();
    int calls = 0;
    // No frame runs here: Hide calls the waiting blink, which is turn 2, and its own callback is
    // called as well. The popup is left shown.
    director.Hide([&] { ++calls; });
    EXPECT_EQ(turns, 2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(director.IsShown());
}

TEST_F(ViewHelpersTest, AClickBouncesFromTheOriginalScaleAndOpensItsAddress) {
    Scenes::Add(R"([{"name": "Link", "scale": 2, "Button": {"onClick": ".:OnClickButton"}, "SimpleClickAnimation": {},
                     "SimpleOpenURLBtn": {"_url": "https://example.com", "_button": "."}}])");
    int opened = 0;
    Links::SetOpener([&](const std::string&) { return ++opened; });
    // The second click lands while the first bounce is still swollen. Both must peak at 2 * 1.2 =
    // 2.4; starting from the swollen scale would give 2.88.
    for (int click = 0; click < 2; ++click) {
        Find<Button>("Link").Click();
        Step(5);
        EXPECT_NEAR(Find("Link").LocalScale().x, 2.4, 0.02);
    }
    RunFor(0.25);
    EXPECT_EQ(Find("Link").LocalScale(), Vec3(2));
    EXPECT_EQ(opened, 2);
}

TEST_F(ViewHelpersTest, LookupsSayWhatIsMissing) {
    Scenes::Add(R"([{"name": "View", "UIBase": {}, "children": [{"name": "Ok", "Button": {}}]}])");
    UIBase& view = Find<UIBase>("View");
    EXPECT_TRUE(UIComponentUtil::FindComponent<Button>(&view, "Ok"));
    EXPECT_FALSE(UIComponentUtil::FindComponent<Image>(&view, "Ok"));
    EXPECT_FALSE(UIComponentUtil::FindComponent<Button>(&view, "No/Such"));
    EXPECT_EQ(TakeError("FindComponent<Button>] 오브젝트를 찾지 못했습니다. path: No/Such"), 1);

    EXPECT_TRUE(AssignHelper::MountUI(&view));
    EXPECT_FALSE(AssignHelper::MountUI(nullptr));
    EXPECT_EQ(TakeError("AssignHelper.MountUI"), 1);
    // The refused null leaves the earlier mount in place.
    EXPECT_TRUE(AssignHelper::Mounted());
    EXPECT_TRUE(UIGeneratorSettings::Instance());
}

}  // namespace
}  // namespace Quillbarn::UIv2
