/*
 * Draws small scenes and compares pixels with colours worked out from the models. Tests add
 * objects, call Shoot to draw, then sample the picture with At and Shows, which take x and z on
 * the ground. Draw and triangle counts describe the latest picture, so a value needed later is
 * copied before the next Shoot. Camera targets and portraits are pictures of their own and are
 * sampled by pixel.
 */
#include <algorithm>

#include "engine/Platform/Window.h"
#include "engine/Render/AmbientOcclusion.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Graphics.h"
#include "engine/Render/Highlight.h"
#include "engine/Render/ModelRenderer.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/Portrait.h"
#include "engine/Render/RenderTarget.h"
#include "engine/Render/Shader.h"
#include "tests/support/DrawingTest.h"

namespace Engine {
namespace {

class PipelineTest : public Testing::DrawingTest {
protected:
    PipelineTest() {
        // Red is unlit, so its pixels can be compared with an exact colour whatever the light
        // does.
        WriteAsset("models/Red.json", R"({"box": [1, 1, 1], "color": "#FF0000", "surface": "Unlit"})");
        WriteAsset("models/Block.json", R"({"box": [2, 2, 2], "color": "#C0C0C0", "at": [0, 1, 0]})");
        WriteAsset("models/Floor.json", R"({"flat": [10, 10], "color": "#C0C0C0"})");
    }
};

TEST_F(PipelineTest, NothingTouchesTheGraphicsCardUntilAPictureIsAskedFor) {
    // A context left open from before would fail the last check whatever the scene does.
    Window::Close();
    Add(R"({"name": "A", "ModelRenderer": {"model": "Red"}}, {"name": "B", "template": "Effects/Steam"})");
    RunFor(1);
    EXPECT_FALSE(Window::HasContext());
}

TEST_F(PipelineTest, ShadowsFallAwayFromTheSunEvenFromOutsideThePicture) {
    // The sun stands at 45 degrees toward -x, so a block 2 high throws a shadow 2 long toward +x:
    // Block shades x 1 to 3. Outside spans x -7.2 to -5.2 and its shadow reaches -3.2, which
    // covers the sample at -4.
    Add(R"({"name": "Sun", "Lighting": {"toSun": [-1, 1, 0]}}, {"name": "Floor", "ModelRenderer": {"model": "Floor"}},
           {"name": "Block", "ModelRenderer": {"model": "Block"}},
           {"name": "Outside", "at": [-6.2, 0, 3], "ModelRenderer": {"model": "Block"}},
           {"name": "Ghost", "at": [0, 0, -3], "ModelRenderer": {"model": "Block", "castsShadow": false}})");
    for (const float scale : {2.f, 1.f}) {
        Graphics::SetRenderScale(scale);
        Shoot();
        const int lit = At(-2, 0)[1];
        EXPECT_NEAR(lit, 0xC0, 12);
        EXPECT_NEAR(At(2, 0)[1], lit * 0.75, 10);
        EXPECT_EQ(At(-4, 3), At(2, 0));
        // Ghost would shade this point if it cast a shadow.
        EXPECT_EQ(At(2, -3), At(-2, 0));
        // The top faces up like the floor and has the same paint, so equal pixels mean that no
        // shadow lies on it.
        EXPECT_EQ(At(0, 0), At(-2, 0)) << "the block shades its own top";
    }
}

TEST_F(PipelineTest, MergedModelsKeepTheirOwnPlaceAndPaint) {
    // The negative scale of Mirrored reverses the winding of its triangles, yet the faces toward
    // the camera must still be the ones drawn.
    Add(R"({"name": "Plain", "at": [-3, 0, 0], "ModelRenderer": {"model": "Red"}},
           {"name": "Green", "ModelRenderer": {"model": "Red", "materials": [{"recolor": {"#FF0000": "#00FF00"}}]}},
           {"name": "Mirrored", "at": [3, 0, 0], "scale": [-1, 1, 1], "ModelRenderer": {"model": "Red", "tint": "#808080"}},
           {"name": "Glass", "at": [0, 0, 3], "ModelRenderer": {"model": "Red", "tint": "#FFFFFF80"}})");
    Shoot();
    EXPECT_TRUE(Shows(-3, 0, 0xFF0000));
    EXPECT_TRUE(Shows(0, 0, 0x00FF00));
    EXPECT_TRUE(Shows(3, 0, 0x800000));
    // Alpha 0x80 keeps 128 of 255 parts of the red and lets 127 parts of the blue background
    // through.
    EXPECT_TRUE(Shows(0, 3, 0x80007F));

    // Nothing merged for the first picture may show again as it was: both former places have to
    // turn back into background.
    Find("Plain").SetPosition({-3, 0, -3});
    Find("Green").SetActive(false);
    Shoot();
    EXPECT_TRUE(Shows(-3, -3, 0xFF0000));
    EXPECT_TRUE(Shows(-3, 0, Background));
    EXPECT_TRUE(Shows(0, 0, Background));
}

TEST_F(PipelineTest, DrawsDoNotGrowWithTheSceneAndWhatIsOutOfSightIsLeftOut) {
    Add(R"({"name": "One", "at": [4, 0, 4], "ModelRenderer": {"model": "Red"}})");
    Shoot();
    const Graphics::FrameStatistics one = Graphics::Statistics();

    // One is still in the scene, so 1 + 100 boxes give 101 times its triangles, and Far at x 50
    // adds none. Boxes 0.3 wide at steps of 0.5 leave gaps, such as x 0.15 to 0.35, where the
    // background must show.
    Add(R"({"name": "Many", "at": [-4, 0, -4], "scale": 0.3, "grid": {"count": [10, 1, 10], "step": [0.5, 0, 0.5]},
            "ModelRenderer": {"model": "Red"}},
           {"name": "Far", "at": [50, 0, 0], "ModelRenderer": {"model": "Block"}})");
    Shoot();
    EXPECT_EQ(Graphics::Statistics().draws, one.draws);
    EXPECT_EQ(Graphics::Statistics().triangles, 101 * one.triangles);
    EXPECT_TRUE(Shows(-4, -4, 0xFF0000));
    EXPECT_TRUE(Shows(0.5f, 0.5f, 0xFF0000));
    EXPECT_TRUE(Shows(0.25f, 0.25f, Background));

    // This single model reaches from x -50 to 49. Fewer than 20 of its 100 boxes may be drawn, so
    // culling has to work on parts of a model without losing those near the edges of the picture.
    Add(R"({"name": "Wide", "at": [-50, -1, 3], "ModelRenderer": {"model":
            {"box": [1, 1, 1], "color": "#00FF00", "surface": "Unlit", "row": {"count": 100, "step": [1, 0, 0]}}}})");
    Shoot();
    EXPECT_LT(Graphics::Statistics().triangles, (101 + 20) * one.triangles);
    EXPECT_TRUE(Shows(-4.9f, 3, 0x00FF00));
    EXPECT_TRUE(Shows(4.9f, 3, 0x00FF00));
}

TEST_F(PipelineTest, AHighlightRimsEverythingBeneathItsObjectWhileEnabled) {
    Screen::SetDisplaySize({720, 720});
    Add(R"({"name": "Boar", "Highlight": {"color": "#FFFF00"}, "children": [{"name": "Body", "ModelRenderer": {"model": "Red"}}]},
           {"name": "Other", "at": [3, 0, 0], "ModelRenderer": {"model": "Red"}})");
    Shoot();
    // The box ends at x 0.5, so this point lies just outside it, on the rim.
    EXPECT_TRUE(Shows(0.53f, 0, 0xFFFF00));
    EXPECT_TRUE(Shows(0, 0, 0xFF0000));
    EXPECT_TRUE(Shows(3.53f, 0, Background));
    Find<Highlight>("Boar").SetEnabled(false);
    Shoot();
    EXPECT_TRUE(Shows(0.53f, 0, Background));
}

TEST_F(PipelineTest, AmbientOcclusionShadesOnlyCreasesAndLampsOnlyTheirPools) {
    // With a sun intensity of 0 the sun cannot darken the foot of Step, which leaves occlusion as
    // the cause of a dark crease.
    Add(R"({"name": "Sky", "Lighting": {"sunIntensity": 0}, "Volume": {}, "AmbientOcclusion": {"intensity": 3, "active": false}},
           {"name": "Floor", "ModelRenderer": {"model": "Floor"}},
           {"name": "Step", "scale": [1, 0.15, 1], "ModelRenderer": {"model": "Block"}},
           {"name": "Lamp", "at": [-3, 2, 3], "Lamp": {"range": 1.5, "halo": 0}})");
    Shoot();
    const Pixel open = At(3, -3);
    // Step reaches x 1, so this point is 0.07 from its foot. It must match the open floor while
    // the effect is inactive, or the later drop in brightness would prove nothing.
    EXPECT_EQ(At(1.07f, 0), open);
    EXPECT_GT(At(-3, 3)[0], open[0] + 30);

    Find<AmbientOcclusion>("Sky").active = true;
    Shoot();
    EXPECT_LT(At(1.07f, 0)[1], open[1] - 20);
    EXPECT_EQ(At(3, -3), open);
}

TEST_F(PipelineTest, ParticlesShowUnlessAModelHidesThem) {
    Add(R"({"name": "Puff", "at": [-3, 0, 0], "ParticleRenderer": {"texture": "Particles/Disc"},
            "ParticleSystem": {"burst": 1, "playOnEnable": true, "speed": 0, "size": 2, "colors": ["#00FF00"]}},
           {"name": "Cloud", "at": [3, 0, 0], "ParticleRenderer": {},
            "ParticleSystem": {"burst": 1, "playOnEnable": true, "speed": 0, "size": 3}},
           {"name": "Cover", "at": [3, 2, 0], "ModelRenderer": {"model": "Red"}})");
    Step();
    Shoot();
    EXPECT_TRUE(Shows(-3, 0, 0x00FF00));
    // 0.9 off in both directions is 1.27 from the centre: inside the square of size 2, but outside
    // the disc of radius 1.
    EXPECT_TRUE(Shows(-3.9f, 0.9f, Background));
    // Without a texture the particle is a full square that reaches 1.5 from its centre, so it
    // shows here beside Cover.
    EXPECT_TRUE(Shows(3, 1.3f, 0xFFFFFF));
    EXPECT_TRUE(Shows(3, 0, 0xFF0000));
}

TEST_F(PipelineTest, ACameraDrawsItsLayersIntoATargetThatReadsBackUpright) {
    Add(R"({"name": "High", "at": [0, 0, 4], "scale": 2, "ModelRenderer": {"model": "Red"}})");
    Camera& camera = Find<Camera>("Camera");
    const auto target = std::make_shared<RenderTarget>(glm::ivec2(20));
    camera.SetTarget(target);
    camera.SetBackground(Colors::Clear);
    camera.Render();
    // The box stands at z 4, toward one edge of the picture. Reading upside down would swap the
    // red row 18 with the clear row 1.
    EXPECT_EQ(target->Read().At(10, 18), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(target->Read().At(10, 1), Pixel{});
    // The region may start outside the target. Its pixel (15, 3) is (15 - 5, 3 + 15) = (10, 18) in
    // the target, the same red one.
    EXPECT_EQ(target->Read({-5, 15}, {30, 30}).At(15, 3), (Pixel{255, 0, 0, 255}));

    // The box is not on layer 3, so the result is empty, which also requires that the previous
    // picture is cleared.
    camera.SetCullingMask(LayerMask::Only(3));
    camera.Render();
    EXPECT_EQ(target->Read().At(10, 18), Pixel{});
}

TEST_F(PipelineTest, APortraitFillsItsPictureAndSurvivesBeingSaved) {
    const Bitmap portrait = DrawPortrait(*Asset<Model>::Load("Red"), {64, 64});
    EXPECT_EQ(portrait.At(32, 32), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(portrait.At(32, 6)[3], 255);
    EXPECT_EQ(portrait.At(0, 0)[3], 0);

    const std::string file = dataFolder.Path() + "/portrait.png";
    portrait.SavePng(file);
    // PNG loses nothing, so the pixels must come back equal, alpha included.
    EXPECT_TRUE(std::ranges::equal(Bitmap::Read(file).Pixels(), portrait.Pixels()));
    EXPECT_THROW(portrait.SavePng(dataFolder.Path() + "/missing/portrait.png"), std::runtime_error);
}

TEST_F(PipelineTest, APortraitLinesWhatStandsInFrontButNotASlope) {
    WriteAsset("models/Stand.json", R"({"color": "#FFFFFF", "surface": "Unlit", "outline": 1, "parts": [
        {"box": [40, 40, 1]}, {"box": [10, 10, 1], "at": [0, 0, 5]}]})");
    const Bitmap portrait = DrawPortrait(*Asset<Model>::Load("Stand"), {128, 128}, {.turn = 0, .pitch = 40});
    int lines = 0;
    // Only steps from bright to dark count, so a line several pixels thick counts once. Column 64
    // crosses the small front box, whose two edges give the two lines.
    for (int y = 24; y < 104; ++y) lines += portrait.At(64, y)[2] < 200 && portrait.At(64, y - 1)[2] >= 200;
    EXPECT_EQ(lines, 2);
    // Column 24 meets only the back plate. At a pitch of 40 its depth changes steadily from row to
    // row, which must not be taken for an edge.
    for (int y = 24; y < 104; ++y) EXPECT_EQ(portrait.At(24, y)[2], 255) << y;
}

TEST_F(PipelineTest, AMissingOrFaultyShaderIsNamedOnce) {
    WriteAsset("shaders/Loop.glsl", "#include \"Loop\"");
    WriteAsset("shaders/Typo.glsl", "void main() { oops }");
    for (const std::string name : {"Absent", "Loop", "Typo"}) {
        EXPECT_EQ(Shader::Find(name), nullptr);
        // The second lookup must remember the failure and not report it again.
        EXPECT_EQ(Shader::Find(name), nullptr);
        EXPECT_EQ(TakeError("\"" + name + "\""), 1);
    }
}

TEST_F(PipelineTest, APictureThatCannotBeDecodedIsNamedOnceAndTheFrameIsStillDrawn) {
    WriteAsset("pictures/Torn.png", "no picture");
    Add(R"({"name": "Box", "at": [3, 0, 0], "ModelRenderer": {"model": "Red"}},
           {"name": "Puff", "ParticleRenderer": {"texture": "Torn"}, "ParticleSystem": {"burst": 1, "playOnEnable": true}})");
    Step();
    Shoot();
    Shoot();
    EXPECT_EQ(TakeError("Torn.png"), 1);
    EXPECT_TRUE(Shows(3, 0, 0xFF0000));
}

TEST_F(PipelineTest, ABeltChangesSpeedWithoutAJump) {
    Material belt;
    RunFor(0.3);
    const float before = belt.Flow();
    // Flow has to add up speed times time as it passes; the present speed times the whole time
    // would jump here. Afterwards 0.5 * 0.4 s adds 0.2.
    belt.SetFloat("_Speed", 0.5f);
    EXPECT_NEAR(belt.Flow(), before, 1e-4f);
    RunFor(0.4);
    EXPECT_NEAR(belt.Flow(), before + 0.2f, 1e-3f);
}

}  // namespace
}  // namespace Engine
