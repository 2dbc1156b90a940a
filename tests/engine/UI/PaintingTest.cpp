/*
 * Draws small UI scenes and checks colours in a screenshot, at points or along rows counted from
 * the middle of the 720 by 1280 picture. DrawOverBlue lays a blue ground below the pieces, so blue
 * at a point means that nothing covered it. Shows reads one point and Stretches counts runs of a
 * colour along a row, which tells strokes, rims and holes apart. Other tests compare HitTest, mesh
 * builds or draw calls with what is drawn. A picture stays as it was until Draw takes the next
 * one.
 */
#include "UIFixture.h"
#include "engine/Assets/Assets.h"
#include "engine/Core/Global.h"
#include "engine/Core/Text.h"
#include "engine/Render/Graphics.h"
#include "engine/UI/Image.h"
#include "engine/UI/ImmediateLabels.h"
#include "engine/UI/Label.h"
#include "engine/UI/MeshEffect.h"
#include "engine/UI/Pointer/HitTest.h"

namespace Engine {
namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

// Draws only where the stencil differs from the enclosing mask's value, which turns a StencilMask
// inside out: its children fill the outside and leave the shape open.
class Cutout : public Image {
    StencilComparison StencilComp() const override { return StencilComparison::NotEqual; }
};
ENGINE_COMPONENT(Cutout)

class CountedEffect : public MeshEffect {
public:
    // Counts how often the mesh is really built. The red colour shows that the changed vertices
    // also reach the screen.
    void ModifyMesh(MeshBuilder& mesh) override {
        ++builds;
        for (UIVertex& vertex : mesh.vertices) vertex.color = Red;
    }

    int builds = 0;
};
ENGINE_COMPONENT(CountedEffect)

class UIDrawing : public UIFixture {
protected:
    // Ground comes first so that the pieces are painted over it. The children follow a comma, so
    // the string must hold at least one object, if only an empty one.
    void DrawOverBlue(const std::string& children) {
        Show(R"({ "name": "Ground", "Image": { "color": "#0000FF" } }, )" + children);
        Draw();
    }
    void Draw() { picture = Graphics::Screenshot(); }

    /// Counted from the middle of the screen.
    bool Shows(Color color, int x, int y) const {
        const Pixel pixel = picture.At(360 + x, 640 + y);
        // Channels are compared on a scale of 0 to 1, and the tolerance of 0.1 is about 25 steps
        // of 255 in a single channel. Alpha is left out.
        return glm::distance(Vec3(pixel[0], pixel[1], pixel[2]) / 255.f, Vec3(color.r, color.g, color.b)) < 0.1f;
    }

    /// How many separate stretches of the colour a row crosses.
    int Stretches(Color color, int y) const {
        int count = 0;
        // A stretch is counted at its first pixel, the one whose left neighbour has another
        // colour. The loop starts at -359 to keep x - 1 inside the picture, so a stretch that
        // begins in the leftmost column is not counted.
        for (int x = -359; x < 360; ++x) count += Shows(color, x, y) && !Shows(color, x - 1, y);
        return count;
    }

    Bitmap picture;
};

TEST_F(UIDrawing, CutoutLeavesARoundHoleThatTouchesPassThrough) {
    DrawOverBlue(
        R"({ "UIRect": { "size": [200, 200] }, "Image": { "sprite": "UI/Round" }, "StencilMask": { "showGraphic": false },
        "children": [{ "UIRect": { "size": [600, 600] }, "Cutout": { "color": "#FF0000", "hitTarget": true } }] },
      { "name": "After", "UIRect": { "size": [400, 10] }, "Image": {} })");
    EXPECT_TRUE(Shows(Blue, 0, 90));
    // (90, 90) is inside the mask's square but about 127 from its centre, beyond the radius of
    // 100, so red here proves the hole round.
    EXPECT_TRUE(Shows(Red, 90, 90));
    EXPECT_TRUE(Shows(Red, 250, 0));
    // The later sibling must run unbroken across the hole, which it does only if the stencil no
    // longer affects it.
    EXPECT_EQ(Stretches(Colors::White, 0), 1);
    EXPECT_TRUE(Shows(Colors::White, 0, 0));
    EXPECT_FALSE(HitTest({360, 640}));
    EXPECT_TRUE(HitTest({600, 640}));
}

TEST_F(UIDrawing, MasksNestAndGroupsFade) {
    DrawOverBlue(R"({ "UIRect": { "size": [400, 100] }, "RectMask": { "padding": [150, 0, 0, 0] }, "children": [
        { "UIRect": { "size": [200, 200] }, "Image": { "sprite": "UI/Round" }, "StencilMask": {}, "children": [
          { "UIRect": { "size": [600, 600] }, "Image": { "color": "#FF0000" } }] }] },
      { "at": [0, 300], "UIRect": { "size": [50, 50] }, "CanvasGroup": { "alpha": 0.5 }, "Image": { "color": "#FF0000" } })");
    // The rectangle leaves x from -50 to 200 and y from -50 to 50, the circle a radius of 100, and
    // red needs both. The next three points each fail one limit: the circle, the rectangle's
    // height and its left padding of 150.
    EXPECT_TRUE(Shows(Red, 90, 0));
    EXPECT_TRUE(Shows(Blue, 110, 0));
    EXPECT_TRUE(Shows(Blue, 0, 60));
    EXPECT_TRUE(Shows(Blue, -60, 0));
    // Half of red over blue gives equal parts of both.
    EXPECT_TRUE(Shows({0.5f, 0, 0.5f, 1}, 0, 300));
}

TEST_F(UIDrawing, FillsCutThePictureAtTheirAmount) {
    const struct {
        ImageFill fill;
        float amount;
        std::string quarters;  // clockwise from the top right
    } cases[] = {
        {ImageFill::Right, 0.5f, "..##"},          {ImageFill::Down, 0.5f, "#..#"},
        {ImageFill::Clockwise, 0.25f, "#..."},     {ImageFill::Clockwise, 0.75f, "###."},
        {ImageFill::Anticlockwise, 0.25f, "...#"}, {ImageFill::Up, 0.f, "...."},
    };
    for (const auto& [fill, amount, quarters] : cases) {
        DrawOverBlue(R"({ "UIRect": { "size": [200, 200] }, "RoundedBox": { "top": "#FF0000", )" +
                     Text::Format(R"("fill": "{0}", "fillAmount": {1})", fill, amount) + " } }");
        std::string seen;
        // The points are the middles of the four quarters of the 200 by 200 box, in the order in
        // which the expected strings are written.
        for (const glm::ivec2& at : {glm::ivec2(50, 50), {50, -50}, {-50, -50}, {-50, 50}}) {
            seen += Shows(Red, at.x, at.y) ? '#' : '.';
        }
        EXPECT_EQ(seen, quarters) << EnumName(fill);
    }
}

TEST_F(UIDrawing, GlyphsHaveTheirStrokesRimsAndColours) {
    DrawOverBlue(
        R"({ "name": "Word", "Label": { "text": "O<color=#FF0000>I</color>", "size": 200, "rim": 0.05, "rimColor": "#000000" } })");
    EXPECT_EQ(Stretches(Colors::White, 0), 2);
    EXPECT_EQ(Stretches(Red, 0), 1);
    EXPECT_GE(Stretches(Colors::Black, 0), 5);

    // A missing glyph's box would have two sides.
    for (const auto& [text, strokes] : {std::pair("川", 3), std::pair("Ш", 3), std::pair("ㅣ", 1)}) {
        The<Label>("Word").SetText(text);
        Draw();
        EXPECT_EQ(Stretches(Colors::White, 10), strokes) << text;
    }
}

TEST_F(UIDrawing, EmojiShowsInColourWithABrownRim) {
    DrawOverBlue(R"({ "UIRect": { "size": [400, 400] }, "Image": { "sprite": "🟩" } })");
    EXPECT_GT(picture.At(360, 640)[1], picture.At(360, 640)[2] + 50);
    // The rim is crossed once on the left and once on the right. A rim inside the square would add
    // more stretches.
    EXPECT_EQ(Stretches(Color::FromRgb(0x4A2718), 0), 2);
}

TEST_F(UIDrawing, MeshIsBuiltOnlyWhenDrawnAndChanged) {
    Show(R"({ "name": "Patch", "UIRect": { "size": [50, 50] }, "Image": {}, "CountedEffect": {} })");
    // A reference, so that each check below reads the live counter.
    const int& builds = The<CountedEffect>("Patch").builds;
    // The step inside Show lays the patch out but must not build its mesh; that waits for drawing.
    EXPECT_EQ(builds, 0);
    Draw();
    The("Patch").SetAnchoredPosition({100, 0});
    Draw();
    // A move alone reuses the mesh, while a new size needs another one.
    EXPECT_EQ(builds, 1);
    The("Patch").SetSize({200, 200});
    Draw();
    EXPECT_EQ(builds, 2);
    // The patch now reaches from 0 to 200. At its old width of 50 it would have ended at 125.
    EXPECT_TRUE(Shows(Red, 190, 0));
}

TEST_F(UIDrawing, ImmediateLabelsCountFromTheTopLeft) {
    Global<ImmediateLabels>().OnDraw.Subscribe(Forever, [](std::vector<ImmediateLabel>* labels) {
        labels->push_back({.area = {15, 15, 10, 10}, .text = "III", .color = Red, .fontSize = 100});
    });
    DrawOverBlue("{}");
    // The row lies 75 pixels below the top edge, through the letters that start at 15. The area of
    // 10 by 10 neither clips nor shrinks them, so all three strokes show.
    EXPECT_EQ(Stretches(Red, 640 - 75), 3);
}

TEST_F(UIDrawing, WorldCanvasesAreSeenThroughTheCameraAndTakeNoTouches) {
    // The camera hangs at height 10 and looks straight down, so greater z appears higher in the
    // picture. Its background replaces the blue ground.
    Scenes::Add(R"([{ "at": [0, 10, 0], "turn": [90, 0, 0], "Camera": { "background": "#0000FF" } },
        { "template": "UI/Kit/GroundCanvas", "Image": { "color": "#FF0000", "fill": "Up", "fillAmount": 0.5, "hitTarget": true } },
        { "template": "UI/Kit/Billboard", "at": [0, 0, 2], "Image": {} }])");
    Step();
    Draw();
    EXPECT_TRUE(Shows(Red, 0, -60));
    EXPECT_TRUE(Shows(Blue, 0, 60));
    EXPECT_TRUE(Shows(Colors::White, 0, 550));
    // The point is on the red half, which is a hit target, and still gives no hit because the
    // canvas lies in the world.
    EXPECT_FALSE(HitTest({360, 600}));
}

TEST_F(UIDrawing, TheWholeKitSharesOneDrawCallAndAPopupAddsFew) {
    std::string pieces = R"({ "template": "UI/Kit/Popup", "active": false })";
    for (const std::string& file : Assets::List("templates/UI/Kit")) {
        // Cuts the path down to the template's name, from "UI/" up to the last five characters,
        // which are the file ending.
        const std::string name = file.substr(file.find("UI/"), file.size() - file.find("UI/") - 5);
        // Inserting at the front keeps Popup last, so it is drawn over the other pieces, and
        // leaves no comma after the final one.
        if (name != "UI/Kit/Popup") pieces.insert(0, R"({ "template": ")" + name + "\" }, ");
    }
    Show(pieces);
    Draw();
    // With the popup inactive, the remaining pieces must batch into a single call. A piece with a
    // texture or material of its own would break that.
    EXPECT_EQ(Graphics::Statistics().draws, 1);
    Find("Popup").SetActive(true);
    Draw();
    EXPECT_LE(Graphics::Statistics().draws, 4);
}

TEST_F(UIDrawing, SlicedBordersKeepTheirSizeAndRawImagesFlip) {
    // The picture must exist before the scene that names it is loaded.
    WriteAsset("pictures/Flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
        <rect width="40" height="40" fill="#FFFFFF"/><rect width="10" height="40" fill="#FF0000"/></svg>)");
    DrawOverBlue(
        R"({ "UIRect": { "size": [400, 100] }, "Image": { "sprite": { "picture": "Flag", "border": [12, 0, 12, 0] } } },
      { "at": [0, 200], "UIRect": { "size": [400, 100] }, "RawImage": { "texture": "Flag", "uvRect": [1, 0, -1, 1] } })");
    // The 12 units at the left keep their size, so the red stripe stays 10 wide, from -200 to
    // -190. Plain stretching would make it 100 wide.
    EXPECT_TRUE(Shows(Red, -195, 0));
    EXPECT_TRUE(Shows(Colors::White, -185, 0));
    EXPECT_TRUE(Shows(Colors::White, -190, 200));
    // A negative width in uvRect mirrors the picture: the stripe, stretched tenfold, now covers
    // 100 to 200 on the right.
    EXPECT_TRUE(Shows(Red, 120, 200));
}

}  // namespace
}  // namespace Engine
