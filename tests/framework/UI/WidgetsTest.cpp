/*
 * Checks the snapping carousel, the fast button and the small decorations of one widget scene.
 * Touches are fed in by hand or played from a script, then time is run and the result is read from
 * positions, meshes or a screenshot. The fixture joins the carousel's events into one string, so a
 * test can check their order as well as their number. Soup, Fish, Pizza and Cake are its items 0
 * to 3.
 */
#include "KitFixture.h"
#include "engine/Platform/Input.h"
#include "engine/Platform/Screen.h"
#include "framework/UI/Culling/UICuller.h"
#include "framework/UI/FastButton.h"
#include "framework/UI/SnapScrollView.h"
#include "framework/UI/Util/FlowingRawImage.h"
#include "framework/UI/Util/SpriteFlip.h"
#include "framework/UI/Util/UIGradient.h"
#include "framework/UI/Util/UIParticle.h"

namespace Quillbarn::UI {
namespace {

using namespace Engine;
using namespace testing;
using Culling::UICullingHelper::GetWorldRect;
using Testing::Near;

// Records each change of visibility that the culler reports for its own rectangle, measured
// against the viewport of the scroll view it sits in.
class PageWatcher : public Culling::UICuller {
public:
    std::vector<bool> changes;

private:
    const UIRect* RTF() const override { return GetComponent<UIRect>(); }
    const UIRect* Viewport() const override { return &Object().GetComponentInParents<ScrollView>()->Viewport(); }
    void OnChangeVisible(bool isVisible) override { changes.push_back(isVisible); }
};
ENGINE_COMPONENT(PageWatcher)

class WidgetsTest : public KitFixture {
protected:
    WidgetsTest() {
        LoadScene("StudioKit/Widgets");
        carousel = Find<SnapScrollView>("Carousel");
        carousel->Init();
        carousel->ResetItemNormals();
        carousel->OnBeginScrollEvent.Subscribe(this, [this] { heard += "begin "; });
        carousel->OnEndedScrollEvent.Subscribe(this, [this] { heard += "end "; });
        carousel->OnChangeItemIndexEvent.Subscribe(this, [this](int index) { heard += std::to_string(index) + " "; });
    }

    // Runs frames after feeding the point, so that each touch is handled before the next one
    // arrives.
    void Touch(void (*feed)(int, Vec2), Vec2 point, int frames = 1) {
        feed(0, point);
        Step(frames);
    }

    /// Lets the carousel come to rest with that page in the middle, and tells what it announced meanwhile.
    std::string RestsOn(std::string_view page) {
        RunFor(3);
        EXPECT_NEAR(Find<UIRect>(page).ScreenCenter().x, 360, 0.1) << page;
        // Hands over the events and empties the string, so the next check hears only what follows.
        return std::exchange(heard, {});
    }

    Engine::Ref<SnapScrollView> carousel;
    std::string heard;
};

TEST_F(WidgetsTest, TheCarouselComesToRestOnAPageAfterEveryKindOfDrag) {
    const auto& watcher = Find("Cake").AddComponent<PageWatcher>();
    EXPECT_EQ(carousel->TotalItemCount(), 4);
    Play("drag Fish Soup");
    EXPECT_EQ(RestsOn("Pizza"), "begin 2 end ");

    Touch(Input::Feed::FingerDown, {300, 930});
    // Holding still for 40 frames lets the drag lose its speed, so the release snaps to the nearby
    // page.
    Touch(Input::Feed::FingerMove, {500, 930}, 40);
    // Locking during a drag does not strand it: the release still snaps and announces its end.
    // Only the next drag is ignored.
    carousel->SetDragLock(true);
    Touch(Input::Feed::FingerUp, {500, 930});
    EXPECT_EQ(RestsOn("Fish"), "begin 1 end ");
    Play("drag Fish Soup");
    EXPECT_EQ(RestsOn("Fish"), "");
    // Cake came into view with the move to Pizza and left it on the way back to Fish, with one
    // report for each change.
    EXPECT_THAT(watcher.changes, ElementsAre(true, false));

    carousel->SetDragLock(false);
    // The tap catches the carousel while it is still moving, and it must come to rest on a page
    // all the same.
    Play("drag Pizza Fish\ntap 360 930");
    EXPECT_EQ(RestsOn("Pizza"), "begin 2 end ");
}

TEST_F(WidgetsTest, AMoveReplacesASnapAndAnnouncesOnlyItsIndex) {
    Touch(Input::Feed::FingerDown, {500, 930});
    Touch(Input::Feed::FingerMove, {300, 930}, 40);
    Touch(Input::Feed::FingerUp, {300, 930});
    // The move takes over from the snap towards item 1, so 3 is announced but no "end" follows.
    carousel->GoItemPos(3, false);
    EXPECT_EQ(RestsOn("Cake"), "begin 1 3 ");
    // Repeating 0 announces nothing new, and 4 and -1 lie outside the four items and are ignored.
    for (const int index : {0, 0, 4, -1}) carousel->GoItemPos(index, true);
    EXPECT_EQ(RestsOn("Soup"), "0 ");
}

TEST_F(WidgetsTest, AFastButtonClicksOnThePressAndAtMostTwiceASecond) {
    int clicks = 0;
    Find<FastButton>("Fast").OnClick.Subscribe(this, [&] { ++clicks; });
    RunFor(1);
    const Vec2 button = Find<UIRect>("Fast").ScreenCenter();
    Touch(Input::Feed::FingerDown, button);
    EXPECT_EQ(clicks, 1);
    Touch(Input::Feed::FingerUp, button);
    // This press comes less than half a second after the first and is refused. It does not restart
    // the wait, or the press after another 0.2 seconds would be refused too.
    Play("wait 0.3\ntap Fast");
    EXPECT_EQ(clicks, 1);
    Play("wait 0.2\ntap Fast");
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, TheSmallWidgetsMoveAndFit) {
    RunFor(0.5);
    EXPECT_NEAR(Find("Beat").LocalScale().x, 1.2, 0.01);
    RunFor(0.5 - FrameTime);
    EXPECT_NEAR(Find("Spinner").LocalEulerAngles().z, 270, 2);
    EXPECT_NEAR(Find<RawImage>("Backdrop").UvRect().x, -0.1, 0.005);
    EXPECT_EQ(Find("Fitted").LocalScale(), Vec3(0.25));

    const auto swollen = [] { return Find("Nudge").LocalScale().x > 1.2f; };
    for (int pulse = 0; pulse < 4; ++pulse) {
        // Each pulse must come within 3.3 seconds, be over 0.2 seconds later, and be followed by a
        // second of rest.
        ASSERT_TRUE(RunUntil(swollen, 3.3));
        RunFor(0.2);
        EXPECT_FALSE(RunUntil(swollen, 1));
    }

    Screen::SetCoveredEdges(10, 20, 30, 40);
    Step();
    // The safe area starts 10 from the left and 20 from the bottom, and its top meets the lower
    // edge of the notch at 1240.
    EXPECT_TRUE(Near(Vec3(GetWorldRect(Find<UIRect>("Safe")).Min(), 0), {10, 20, 0}));
    EXPECT_TRUE(Near(Vec3(GetWorldRect(Find<UIRect>("Safe")).Max(), 0), {720, 1240, 0}));
    EXPECT_NEAR(GetWorldRect(Find<UIRect>("Notch")).y, 1240, 0.01);
}

TEST_F(WidgetsTest, ParticlesAndGradientsAreDrawn) {
    Screen::SetCoveredEdges(0, 0, 0, 40);
    carousel->GoItemPos(1, true);
    Play("wait 1\ntap Fast\nwait 0.3");
    auto& stars = Find<Util::UIParticle>("Stars");
    // Four vertices for each of 24 particles; a second later all of them have gone.
    EXPECT_EQ(stars.Mesh().VertexCount(), 24u * 4);

    const Bitmap picture = Shoot("Widgets");
    const Rect tinted = GetWorldRect(Find<UIRect>("Tinted"));
    // The unary plus turns the colour byte into an int, so that it is compared as a number.
    const auto redAt = [&](float x) { return +picture.At(RoundToInt(x), RoundToInt(tinted.Center().y))[0]; };
    EXPECT_NEAR(redAt(tinted.x + 8), 0x2E, 12);
    EXPECT_NEAR(redAt(tinted.Max().x - 8), 0xFF, 12);
    const std::vector<UIVertex>& letters = Find<Graphic>("Shine").Mesh().vertices;
    EXPECT_LT(letters.end()[-1].color.b, letters.end()[-2].color.b);

    RunFor(1);
    EXPECT_EQ(stars.Mesh().VertexCount(), 0u);
}

TEST_F(WidgetsTest, FlipsMoveThePicturesCornersWithinItsRectangle) {
    auto& image = Find<Graphic>("Plain");
    image.Rectangle().SetPivot({0, 0});
    // The rectangle spans (0, 0) to (140, 100), and the first vertex normally sits at its lower
    // left. A horizontal flip carries it to (140, 0), and a vertical one on top of that to (140,
    // 100).
    const std::tuple<bool, bool, bool, Vec2> cases[] = {{true, false, false, {140, 0}},
                                                        {true, true, false, {140, 100}},
                                                        {false, false, true, {140, 0}},
                                                        {false, true, true, {140, 100}}};
    for (const auto& [horizontal, vertical, lay, bottomLeft] : cases) {
        Find<Util::SpriteFlip>("Plain").Set(horizontal, vertical, lay);
        EXPECT_TRUE(Near(Vec3(image.Mesh().vertices.at(0).position, 0), Vec3(bottomLeft, 0)));
    }
    image.Object().AddComponent<Util::UIGradient>();
    image.Rectangle().SetSize({0, 100});
    // With no width, a gradient that divides by it would yield NaN. The sum is finite only if both
    // the position and the colour are.
    for (const UIVertex& vertex : image.Mesh().vertices) EXPECT_TRUE(std::isfinite(vertex.position.y + vertex.color.r));
}

}  // namespace
}  // namespace Quillbarn::UI
