/*
 * Checks how a nine-sliced image is cut down to its fill, through the vertices it builds, the
 * width it asks for and the points it accepts as hits. The fixture loads one bar from scene text,
 * and each test changes that bar step by step, so later checks rest on settings left by earlier
 * ones.
 */
#include "framework/UI/NineSliceFillImage.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using Direction = NineSliceFillImage::FillDirection;

/// 200 by 40 from the origin, with borders of 20 at the sides and 10 above and below. The sprite is clear in its
/// corners.
class NineSliceFillImageTest : public Testing::EngineTest {
protected:
    NineSliceFillImageTest() {
        WriteAsset("pictures/Pill.json", R"({"picture": "Floor/GaugeShape", "border": [20, 10, 20, 10]})");
        Scenes::Add(R"([{"name": "Bar", "UIRect": {"size": [200, 40], "pivot": [0, 0]},
                         "NineSliceFillImage": {"m_Sprite": "Pill", "m_FillAmount": 3}}])");
        bar = Find<NineSliceFillImage>("Bar");
    }

    Ref<NineSliceFillImage> bar;
};

TEST_F(NineSliceFillImageTest, TheFillCutsTheSlicesAndTheirPicture) {
    EXPECT_EQ(bar->FillAmount(), 1);
    const struct {
        Direction direction;
        float amount;
        unsigned quads;
        Vec2 low, high, highUv;
    } cases[] = {
        {Direction::Right, 0.5f, 6, {0, 0}, {100, 40}, {0.5f, 1}},
        {Direction::Right, 0.05f, 3, {0, 0}, {10, 40}, {10.f / 60, 1}},
        {Direction::Left, 0.5f, 6, {100, 0}, {200, 40}, {1, 1}},
        {Direction::Up, 0.125f, 3, {0, 0}, {200, 5}, {1, 5.f / 34}},
        {Direction::Down, 0.5f, 6, {0, 20}, {200, 40}, {1, 1}},
    };
    // Half of 200 to the right cuts at x 100, inside the middle column, so 2 columns of 3 rows
    // give 6 quads. An amount of 0.05 cuts at 10, halfway through the left border, and one column
    // of 3 is left.
    for (const auto& [direction, amount, quads, low, high, highUv] : cases) {
        SCOPED_TRACE(EnumName(direction));
        bar->SetFillDirection(direction);
        bar->SetFillAmount(amount);
        const auto& vertices = bar->Mesh().vertices;
        ASSERT_EQ(vertices.size(), 4 * quads);
        // The third of a quad's four vertices is its top right corner.
        const UIVertex& topRight = vertices[vertices.size() - 2];
        EXPECT_LT(distance(vertices.front().position, low), 1e-3f);
        EXPECT_LT(distance(topRight.position, high), 1e-3f);
        EXPECT_LT(distance(topRight.uv, highUv), 1e-3f);
    }
    // The direction is still Down, so this sliver would be 0.02 high; it is dropped.
    bar->SetFillAmount(0.0005f);
    EXPECT_EQ(bar->Mesh().VertexCount(), 0u);
    bar->SetFillAmount(1);
    bar->SetFillCenter(false);
    EXPECT_EQ(bar->Mesh().VertexCount(), 32u);
    // Doubling this halves the borders, 20 by 10 to 10 by 5, and the two side borders then ask for
    // a width of 20.
    bar->SetPixelsPerUnitMultiplier(2);
    EXPECT_EQ(bar->Mesh().vertices.at(2).position, Vec2(10, 5));
    EXPECT_EQ(bar->Measure(0).preferred, 20);
}

TEST_F(NineSliceFillImageTest, BordersThatDoNotFitMeetAndWithoutThemOneQuadIsCut) {
    // Zero is raised to 0.01, which would make the side borders 2000 wide, so they are shrunk
    // until they meet in the middle.
    bar->SetPixelsPerUnitMultiplier(0);
    EXPECT_EQ(bar->PixelsPerUnit(), 0.01f);
    EXPECT_LT(distance(bar->Mesh().vertices.at(2).position, Vec2(100, 20)), 1e-3f);

    bar->SetFillAmount(0.25f);
    bar->SetOverrideSprite(Asset<Sprite>::Load("Floor/GaugeShape"));
    ASSERT_EQ(bar->Mesh().VertexCount(), 4u);
    EXPECT_EQ(bar->Mesh().vertices[2].position, Vec2(50, 40));

    bar->SetOverrideSprite({});
    bar->SetSprite({});
    EXPECT_EQ(bar->Mesh().vertices.at(2).position, Vec2(200, 40)) << "no sprite, no fill";
}

TEST_F(NineSliceFillImageTest, AnAlphaThresholdRefusesClearAndUnfilledPlaces) {
    bar->SetFillAmount(0.5f);
    EXPECT_TRUE(bar->IsHitAt({1, 1}));
    bar->alphaHitTestMinimumThreshold = 0.5f;
    EXPECT_FALSE(bar->IsHitAt({1, 1}));
    EXPECT_TRUE(bar->IsHitAt({90, 20}));
    EXPECT_FALSE(bar->IsHitAt({110, 20}));

    // The point is accepted when there are no pixels to judge it by, and the error is logged once.
    bar->SetOverrideSprite(Asset<Sprite>::Load("UI/Round"));  // a box, which has no pixels
    EXPECT_TRUE(bar->IsHitAt({1, 1}));
    EXPECT_EQ(TakeError("sprite texture cannot be read"), 1);
}

}  // namespace
