/*
 * Checks the outline effect by photographing a small scene from straight above and reading single
 * pixels beside known edges. The fixture lays out the models; a test changes the live settings
 * through Settings(), takes a picture with Shoot() and asks Shows() about points on the ground. A
 * picture does not follow later changes, so a new setting needs another Shoot(). The last test
 * draws nothing and reads the blended settings from the volume stack.
 */
#include "engine/Render/Camera.h"
#include "engine/Render/RenderTarget.h"
#include "engine/Render/Volume.h"
#include "engine/Render/VolumeStack.h"
#include "render/SceneOutline.h"
#include "tests/support/DrawingTest.h"

namespace Norvel {
namespace {

using namespace Engine;

constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Red = 0xFF0000;
constexpr std::uint32_t Line = 0x000000;

/// A white floor, a person who is a low block with a tall one on it, a kerb, and a ridge. Lines are 0.25 m wide.
class SceneOutlineTest : public Testing::DrawingTest {
protected:
    SceneOutlineTest() {
        Add(R"(
          {"name": "Volume", "Volume": {},
           "SceneOutline": {"outlineThickness": 18, "enableDistanceFade": false, "enableNormalOutline": false}},
          {"name": "Floor", "ModelRenderer": {"model": {"flat": [10, 10], "color": "#FFFFFF", "surface": "Unlit", "outline": 0}}},
          {"name": "Person", "ModelRenderer": {"model": {"outline": 1, "parts": [
              {"box": [4, 1, 4], "color": "#FF0000", "surface": "Unlit"},
              {"box": [1, 4, 1], "color": "#FF0000", "surface": "Unlit"}]}}},
          {"name": "Kerb", "at": [0, 0, 4], "ModelRenderer": {"model":
              {"box": [1, 0.04, 1], "color": "#FF0000", "surface": "Unlit", "outline": 0.4}}},
          {"name": "Ridge", "at": [0, 0, -4], "turn": [0, 0, 45], "ModelRenderer": {"model":
              {"box": [2, 2, 1], "color": "#FF0000", "surface": "Unlit", "outline": 1}}})");
    }

    static SceneOutline& Settings() { return Find<SceneOutline>("Volume"); }
};

TEST_F(SceneOutlineTest, LinesLieOutsideEdgesAndNotOnFlatsGradedByImportance) {
    for (const auto sample : {SceneOutlineDepthSample::FiveTiles, SceneOutlineDepthSample::NineTiles}) {
        Settings().depthSampleType.SetValue(sample);
        Shoot();
        // The low block ends at x = 2: 2.1 lies within the line, 1.9 on the block and 2.5 beyond
        // the line. The tall block ends at 0.5, so 0.6 is on the low one, just beside the jump.
        EXPECT_TRUE(Shows(2.1f, 0, Line));
        EXPECT_TRUE(Shows(1.9f, 0, Red));
        EXPECT_TRUE(Shows(2.5f, 0, White));
        EXPECT_TRUE(Shows(0.6f, 0, Line)) << "a jump in depth within one model";
        // An importance of 0.4 leaves 60% of the white floor: 255 * 0.6 = 153 = 0x99.
        EXPECT_TRUE(Shows(0.6f, 4, 0x999999)) << "another model at nearly the same depth";
        EXPECT_TRUE(Shows(0.7f, -4, Red)) << "a steep flat";
        const bool diagonals = sample == SceneOutlineDepthSample::NineTiles;
        // Off the corner at (2, 2), the floor is darkened only with the nine-tile sample; green
        // falls below 255 there.
        EXPECT_EQ(At(2.1f, 2.1f)[1] < 255, diagonals);
    }
}

TEST_F(SceneOutlineTest, DebugViewsShowDepthLinesCreasesOrBoth) {
    Settings().enableNormalOutline.SetValue(true);
    using enum SceneOutlineDebugMode;
    for (const SceneOutlineDebugMode mode : {Depth, Normal, DepthAndNormal}) {
        Settings().debugMode.SetValue(mode);
        Shoot();
        EXPECT_TRUE(Shows(1.5f, 0, White));
        EXPECT_TRUE(Shows(2.1f, 0, mode == Normal ? White : Line));
        // The ridge's two slopes meet at x = 0 without a jump in depth, so the line there comes
        // from the normals alone.
        EXPECT_TRUE(Shows(-0.1f, -4, mode == Depth ? White : Line));
    }
}

TEST_F(SceneOutlineTest, DistanceFadesTheLineAndClosenessThickensIt) {
    Settings().enableDistanceFade.SetValue(true);
    Shoot();
    // A quarter of the line's strength is left: 255 * 0.75 = 191 = 0xBF.
    EXPECT_TRUE(Shows(2.1f, 0, 0xBFBFBF));

    Settings().enableDistanceFade.SetValue(false);
    Settings().outlineThickness.SetValue(2);
    Shoot();
    // At 20 pixels a metre, 2.07 is 1.4 pixels outside the edge, out of the thin line's reach
    // until the boost widens it.
    EXPECT_TRUE(Shows(2.07f, 0, White));
    Settings().enableClosenessBoost.SetValue(true);
    Settings().closenessBoostThickness.SetValue(5);
    Settings().closenessBoostNear.SetValue(0.6f);
    Shoot();
    EXPECT_TRUE(Shows(2.07f, 0, Line));
}

TEST_F(SceneOutlineTest, ThePictureIsUntouchedWhenSwitchedOffOrWithoutSettingsOrForOtherCameras) {
    Settings().standaloneActive.SetValue(false);
    Shoot();
    EXPECT_TRUE(Shows(2.1f, 0, White));
    Settings().standaloneActive.SetValue(true);
    Find("Volume").SetActive(false);
    Shoot();
    EXPECT_TRUE(Shows(2.1f, 0, White));
    Find("Volume").SetActive(true);

    Camera& camera = Find<Camera>("Camera");
    camera.SetTarget(std::make_shared<RenderTarget>(glm::ivec2(100)));
    using enum CameraType;
    for (const CameraType type : {Game, SceneView, Preview, Reflection}) {
        camera.SetType(type);
        camera.Render();
        // The target shows 10 m on 100 pixels, so column 70 begins at x = 2, just outside the
        // block. Green is 0 under a line and 255 on the floor.
        EXPECT_EQ(camera.Target()->Read().At(70, 50)[1], type == Game ? 0 : 255);
    }
}

TEST_F(SceneOutlineTest, AnUnusableShaderIsLoggedOnceAndLeavesThePictureUntouched) {
    WriteAsset("shaders/Norvel/SceneOutline.glsl", "#include \"Gone\"");
    Shoot();
    Shoot();
    // One error for two pictures. Taking it also keeps the fixture from failing the test.
    EXPECT_EQ(TakeError("Norvel/SceneOutline"), 1);
    EXPECT_TRUE(Shows(2.1f, 0, White));
    EXPECT_TRUE(Shows(1.9f, 0, Red));
}

TEST_F(SceneOutlineTest, VolumesBlendWhatTheyOverrideByPriorityWeightAndDistance) {
    Settings().closenessBoostNear.SetValue(0.9f);
    Add(R"({"name": "Cave", "Volume": {"priority": 1, "isGlobal": false, "size": 2, "blendDistance": 4},
            "SceneOutline": {"outlineThickness": 2, "closenessBoostThickness": 8, "depth9TilesBottomFix": 0.5}},
           {"name": "Beneath", "Volume": {"priority": -1}, "SceneOutline": {"outlineThickness": 99}})");
    VolumeStack& stack = VolumeStack::Current();
    // Cave reaches 1 m from its centre and fades over 4 m more. At x = 3 it is 2 m away and weighs
    // one half: 18 + (2 - 18) * 0.5 = 10. At 9 it is out of reach, and at 0.5 it counts in full.
    for (const auto& [x, thickness] : {std::pair(9.f, 18.f), {3.f, 10.f}, {0.5f, 2.f}}) {
        stack.Update({x, 0, 0});
        EXPECT_FLOAT_EQ(stack.Get<SceneOutline>()->outlineThickness.Value(), thickness);
    }
    // Read again after the next Update, so the stack must go on using the same object.
    const SceneOutline& blended = *stack.Get<SceneOutline>();
    EXPECT_EQ(blended.closenessBoostThickness.Value(), 5.f);
    EXPECT_EQ(blended.depth9TilesBottomFix.Value(), 0.1f);
    EXPECT_EQ(blended.closenessBoostNear.Value(), 0.9f);

    Find<Volume>("Cave").weight = 0.25f;
    stack.Update({0, 0, 0});
    // A weight of 0.25 gives 18 + (2 - 18) * 0.25 = 14.
    EXPECT_FLOAT_EQ(blended.outlineThickness.Value(), 14.f);
}

}  // namespace
}  // namespace Norvel
