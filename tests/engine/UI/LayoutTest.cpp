/*
 * Builds small UI scenes from JSON and compares where named rectangles land, in screen pixels
 * counted from the bottom left. Show puts the pieces under a 720 by 1280 canvas and runs one step,
 * after which pixels and units agree until the display size changes. Changes to the display, the
 * order of children, cell sizes or text get another Step before the result is read, while new
 * offsets, positions and parents are read back at once. The last test covers content that must be
 * refused while loading.
 */
#include "UIFixture.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/Templates.h"
#include "engine/UI/Label.h"
#include "engine/UI/Layout/GridLayout.h"

namespace Engine {
namespace {

using UILayout = UIFixture;

TEST_F(UILayout, AnchoredRectanglesFollowTheScreenActiveOrNot) {
    Show(R"({ "name": "Corner", "at": [-50, -30], "UIRect": { "anchor": "TopRight", "size": [100, 60] } },
            { "name": "Bare", "children": [
              { "name": "Sheet", "active": false, "UIRect": { "anchor": "Fill", "inset": [10, 20, 30, 40] } }] })");
    // The anchor is the corner (720, 1280), so the centre lies at (670, 1250) and the lower left
    // corner at (620, 1220). An inset counts left, bottom, right, top: Sheet is 720 - 10 - 30 =
    // 680 wide and 1280 - 20 - 40 = 1220 high.
    EXPECT_THAT(OnScreen("Corner"), IsRect(620, 1220, 100, 60));
    EXPECT_THAT(OnScreen("Sheet"), IsRect(10, 20, 680, 1220));

    int resizes = 0;
    The("Sheet").OnResized.Subscribe(Forever, [&] { ++resizes; });
    Screen::SetDisplaySize({1080, 2400});
    Step();
    // The canvas scales by the smaller of the two ratios: 1080 / 720 = 1.5 against 2400 / 1280 =
    // 1.875. Sizes and distances to the anchors grow by 1.5, so Corner is 150 by 90.
    EXPECT_THAT(OnScreen("Corner"), IsRect(930, 2310, 150, 90));
    EXPECT_THAT(OnScreen("Sheet"), IsRect(15, 30, 1020, 2310));

    Screen::SetDisplaySize({1536, 2048});
    Step();
    // A second step with an unchanged display must not raise OnResized again, or the count below
    // would pass 2.
    Step();
    EXPECT_THAT(OnScreen("Screen"), IsRect(0, 0, 1536, 2048));
    // Here height decides, as 2048 / 1280 = 1.6 is less than 1536 / 720, so the canvas keeps its
    // 1280 units of height and gains width.
    EXPECT_FLOAT_EQ(The("Screen").Size().y, 1280);
    EXPECT_EQ(resizes, 2);
}

TEST_F(UILayout, PositionAnchoredPositionAndOffsetsAreOneState) {
    Show(R"({ "name": "Strip", "UIRect": { "anchor": "BottomEdge", "pivot": [0, 0], "size": [0, 100] } })");
    UIRect& strip = The("Strip");
    strip.SetOffsetMin({20, 30});
    // Moving the lower left corner leaves the upper right one at (720, 100), so the strip shrinks
    // to 700 by 70 instead of shifting.
    EXPECT_THAT(OnScreen("Strip"), IsRect(20, 30, 700, 70));
    strip.Object().SetPosition({100, 500, 36});
    EXPECT_EQ(strip.AnchoredPosition(), Vec2(100, 500));
    // OffsetMax is measured from the anchors' upper right end, (720, 0): 100 + 700 - 720 = 80 and
    // 500 + 70 = 570.
    EXPECT_EQ(strip.OffsetMax(), Vec2(80, 570));
}

TEST_F(UILayout, CopiesAndMovedRectanglesKeepTheirPlace) {
    Show(R"({ "name": "Pin", "at": [30, 30], "UIRect": { "anchor": "BottomLeft", "size": [20, 20] } },
            { "name": "Box", "at": [100, 100], "UIRect": { "size": [200, 200] } })");
    // The copy keeps its anchored place under the parent it is given, whereas SetParent below
    // keeps the place on the screen, even for an inactive object.
    EXPECT_EQ(Instantiate(The("Pin"), &The("Screen").Object()).ScreenCenter(), Vec2(30, 30));

    UIRect& pin = The("Pin");
    pin.Object().SetActive(false);
    pin.Object().SetParent(&The("Box").Object());
    EXPECT_EQ(pin.ScreenCenter(), Vec2(30, 30));

    Object& dot = Instantiate(Templates::Load("UI/Kit/RedDot"), &The("Box").Object());
    // Box spans (360, 640) to (560, 840), so the dot sits 7 and 5 units inside its upper right
    // corner, without waiting for a step.
    EXPECT_EQ(Vec2(dot.Position()), Vec2(553, 835));
}

TEST_F(UILayout, FittedColumnClosesGapsAndFollowsTheOrderOfItsChildren) {
    Show(R"({ "name": "List", "UIRect": { "anchor": "Top", "pivot": [0.5, 1], "size": [200, 0] },
              "ColumnLayout": { "spacing": 10, "padding": [5, 6, 7, 8], "childWidth": "Expand" },
              "SizeFitter": { "height": "Preferred" },
              "children": [{ "name": "Row", "UIRect": { "size": [0, 50] }, "row": { "count": 3, "step": [0, 0, 0] } }] })");
    // Three rows of 50, two gaps of 10 and padding of 6 + 8 make 184, hanging from the top edge at
    // 1280. Padding has the same order as an inset.
    EXPECT_THAT(OnScreen("List"), IsRect(260, 1096, 200, 184));
    EXPECT_THAT(OnScreen("Row2"), IsRect(265, 1162, 188, 50));

    The("Row1").Object().SetActive(false);
    Step();
    // An inactive row gives up its gap as well as its height: 2 * 50 + 10 + 14 = 124.
    EXPECT_THAT(OnScreen("List"), IsRect(260, 1156, 200, 124));
    The("Row3").Object().SetSiblingIndex(0);
    Step();
    EXPECT_THAT(OnScreen("Row3"), IsRect(265, 1222, 188, 50));
}

TEST_F(UILayout, GridWrapsAtTheWidthThatItHas) {
    Show(R"({ "name": "Grid", "UIRect": { "anchor": "BottomLeft", "pivot": [0, 0], "size": [320, 400] },
              "GridLayout": { "spacing": [10, 20], "align": "TopLeft" },
              "children": [{ "name": "Cell", "UIRect": {}, "row": { "count": 5, "step": [0, 0, 0] } }] })");
    // Three cells and two gaps take exactly 320, so a full row must still count as fitting. Cell5
    // is then second in the second row.
    EXPECT_THAT(OnScreen("Cell5"), IsRect(110, 180, 100, 100));
    The<GridLayout>("Grid").SetCellSize({150, 50});
    Step();
    // Only two cells of 150 fit now, which puts Cell5 first in the third row: 400 - 3 * 50 - 2 *
    // 20 = 210.
    EXPECT_THAT(OnScreen("Cell5"), IsRect(0, 210, 150, 50));
}

TEST_F(UILayout, ButtonKeepsIconAndTextCentredAndSqueezesALongText) {
    Show(R"({ "template": "UI/Kit/Button", "overrides": { "Icon": { "active": true } } })");
    auto& text = The<Label>("Text");
    for (const auto& [words, shrinks] : {std::pair("90", false), std::pair("1,000,000", true)}) {
        text.SetText(words);
        Step();
        // The icon's left edge and the text's right edge add up to twice 360 when the pair is
        // centred as a whole.
        EXPECT_NEAR(OnScreen("Icon").x + OnScreen("Text").Max().x, 720, 0.1) << words;
        EXPECT_LE(OnScreen("Text").Max().x, OnScreen("Button").Max().x) << words;
        EXPECT_EQ(text.Typeset().size < text.FontSize(), shrinks) << words;
    }
}

TEST_F(UILayout, FaultyContentNamesTheFault) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("UIRect": { "anchor": "Middle" })", "no anchor named \"Middle\""},
        {R"("Image": { "sprite": "UI/Nothing" })", "no picture \"UI/Nothing\""},
        {R"("Image": { "sprite": "🥕🥕" })", "not an emoji"},
        {R"("Image": { "sprite": { "emoji": "🥕", "box": {} } })", "just one of"},
    };
    // Each member is wrapped in an object of its own and must fail inside Scenes::Add, with a
    // message that names the fault.
    for (const auto& [member, message] : cases) {
        EXPECT_THAT([&] { Scenes::Add(std::string("[{") + member + "}]"); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace Engine
