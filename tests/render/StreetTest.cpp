/*
 * Runs whole scenes through the engine and judges the outcome: drawing cost, the pixels of a
 * picture, and how the chef and a customer move. The fixture loads the street on a small screen,
 * which the picture test enlarges. That test finds the portrait and the shadow by hiding an object
 * and comparing two pictures with no frame stepped between, so that nothing else moves. The
 * movement tests step the simulated clock and read positions and joint poses.
 */
#include <algorithm>

#include "engine/Animation/Animator.h"
#include "engine/Navigation/NavAgent.h"
#include "engine/Platform/Input.h"
#include "engine/Platform/Screen.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Graphics.h"
#include "engine/Render/ModelRenderer.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;

/// The engine's parts together, in a scene as full as the game's.
class StreetTest : public Testing::EngineTest {
protected:
    StreetTest() {
        Screen::SetDisplaySize({360, 640});
        LoadScene("Street");
    }

    /// How far the right leg has swung forwards, as a sine.
    static float StrideOf(const Object& person) {
        const Model& model = *person.RequireComponent<ModelRenderer>().Model();
        std::array<Mat4, Model::MaxJoints> pose;
        person.RequireComponent<Animator>().SamplePose(model, pose);
        // Column 1 of the joint's matrix is its y axis. The leg hangs along minus y, so the
        // reversed z part is the sine of its swing: 30 degrees forwards gives 0.5.
        return -pose.at(model.FindJoint("legR"))[1].z;
    }
};

TEST_F(StreetTest, FitsTheDrawingBudget) {
    Graphics::Screenshot();
    // The counts belong to the picture just drawn. The lower bound below notices a scene that has
    // lost many of its models.
    EXPECT_LE(Graphics::Statistics().draws, 100);
    EXPECT_LE(Graphics::Statistics().triangles, 150'000);
    EXPECT_GE(Graphics::Statistics().triangles, 40'000);
}

/// Drawn at the phone size that the scene is composed for, where a line is 1.35 pixels wide.
TEST_F(StreetTest, ThePictureLinesEdgesButNotFlatsAndShowsAShadowAMaskAndRealGlyphs) {
    Screen::SetDisplaySize({720, 1280});
    Step();
    const Bitmap picture = Graphics::Screenshot();
    const Camera& camera = *Camera::Main();
    const auto pixelOf = [&](Vec3 point) {
        const Vec3 at = camera.WorldToScreenPoint(point);
        return glm::ivec2(FloorToInt(at.x), FloorToInt(at.y));
    };
    // The brightest channel decides, so a strong colour such as (200, 30, 30) is not dark.
    const auto dark = [](Pixel pixel) { return std::max({pixel[0], pixel[1], pixel[2]}) < 150; };

    const glm::ivec2 waist = pixelOf(Find("Chef").Position() + Vec3{0, 0.5f, 0});
    // Goes right from the chef's middle to the first dark pixel; 60 means that none was found. The
    // line may cover two pixels, but the third must be bright again.
    int edge = 0;
    while (edge < 60 && !dark(picture.At(waist.x + edge, waist.y))) ++edge;
    EXPECT_LT(edge, 60) << "no line on the chef's edges";
    EXPECT_FALSE(dark(picture.At(waist.x + edge + 2, waist.y))) << "the line is thicker than it should be";

    const glm::ivec2 paving = pixelOf({-0.85f, 0, -3.6f});
    int lined = 0;
    for (int y = -20; y < 20; ++y) {
        for (int x = -20; x < 20; ++x) lined += dark(picture.At(paving.x + x, paving.y + y));
    }
    EXPECT_EQ(lined, 0) << "the paving's joints are lined";

    // The task's portrait shows through the round hole of its mask, and nowhere else.
    Find("Portrait").SetActive(false);
    const Bitmap withoutPortrait = Graphics::Screenshot();
    const glm::ivec2 face{142, 1161};
    int inside = 0, outside = 0;
    for (int y = -50; y <= 50; ++y) {
        for (int x = -50; x <= 50; ++x) {
            // The ring from radius 26 to 32 belongs to neither count, which leaves room for a soft
            // rim. The inner disc has about 2,120 pixels; not all need to differ, as the portrait
            // may match what is behind it.
            const float radius = glm::length(glm::vec2(x, y));
            const bool shown = picture.At(face.x + x, face.y + y) != withoutPortrait.At(face.x + x, face.y + y);
            inside += radius < 26 && shown;
            outside += radius > 32 && shown;
        }
    }
    EXPECT_GT(inside, 1000);
    EXPECT_EQ(outside, 0);

    // Beside the shed, three points lie in its shadow and two in the sun.
    Find("Shed").SetActive(false);
    const Bitmap withoutShed = Graphics::Screenshot();
    for (const Vec3& point : {Vec3{-2, 0, 0.25f}, Vec3{-1.75f, 0, -0.25f}, Vec3{-2, 0, 0.5f}}) {
        const glm::ivec2 at = pixelOf(point);
        // The share of green that the shadow leaves: 150 of 200 is 0.75. The cast comes first, as
        // a division of integers would give 0.
        const float kept = static_cast<float>(picture.At(at.x, at.y)[1]) / withoutShed.At(at.x, at.y)[1];
        EXPECT_GT(kept, 0.65f) << "a shadow too dark at " << point.x << ", " << point.z;
        EXPECT_LT(kept, 0.85f) << "no shadow at " << point.x << ", " << point.z;
    }
    for (const Vec3& point : {Vec3{-1.5f, 0, -1.25f}, Vec3{-2.25f, 0, -1.75f}}) {
        const glm::ivec2 at = pixelOf(point);
        EXPECT_EQ(picture.At(at.x, at.y), withoutShed.At(at.x, at.y));
    }

    // Across the middle of "carrots", letters cross the row nine times; boxes for missing glyphs would cross it 14.
    const auto strokes = [&](int y, std::uint32_t rgb) {
        const auto near = [rgb](Pixel pixel) {
            for (int channel = 0; channel < 3; ++channel) {
                if (std::abs(pixel[channel] - static_cast<int>(rgb >> (16 - 8 * channel) & 0xFF)) > 40) return false;
            }
            return true;
        };
        int count = 0;
        // A stroke counts where it begins: this pixel has the colour and its left neighbour has
        // not, so a broad stroke still counts once.
        for (int x = 180; x < 600; ++x) count += near(picture.At(x, y)) && !near(picture.At(x - 1, y));
        return count;
    };
    for (int y = 1156; y <= 1164; y += 4) {
        // Nine crossings, give or take two, stay clear of the 14 of missing glyphs.
        EXPECT_GE(strokes(y, 0xFF7F17), 7) << y;
        EXPECT_LE(strokes(y, 0xFF7F17), 11) << y;
        EXPECT_GE(strokes(y, 0x5A3020), 15) << y;
    }
}

TEST_F(StreetTest, TheChefFollowsTheJoystickUntilACartStopsHim) {
    Object& chef = Find("Chef");
    chef.SetPosition({-1.85f, 0, 0});
    Input::Feed::FingerDown(0, {180, 250});
    Step();
    Input::Feed::FingerMove(0, {180, 330});
    RunFor(4);
    // 0.7 is half the cart's depth. The finger still pushes him on, yet he must end 0.15 to 0.65 m
    // before its front.
    const float cartFront = Find("SoupCart").Position().z - 0.7f;
    EXPECT_NEAR(chef.Position().z, cartFront - 0.4f, 0.25f);
}

TEST_F(StreetTest, ACustomerWalksAroundTheShedAndACartWithSwingingLimbs) {
    const struct {
        std::string_view obstacle;
        Vec3 from, to;
        Vec2 halfSize;  // of its collider, along x and z
    } cases[] = {
        {"Shed", {-3.7f, 0, 2.75f}, {-3.8f, 0, -3.4f}, {1.2f, 1}},
        {"SoupCart", {-3.5f, 0, 5.6f}, {-0.2f, 0, 5.6f}, {1.2f, 0.7f}},
    };
    Object& customer = Find("Stroller");
    NavAgent& agent = customer.RequireComponent<NavAgent>();
    for (const auto& [obstacle, from, to, halfSize] : cases) {
        agent.Warp(from);
        agent.SetDestination(to);
        const Vec3 centre = Find(obstacle).Position();
        float clearance = 100, forwards = 0, backwards = 0;
        EXPECT_TRUE(RunUntil([&] {
            // The test itself tells the animator whether the agent moves; a square of 0.1 is a
            // speed of about 0.32.
            customer.RequireComponent<Animator>().SetBool("IsMoving", LengthSquared(agent.Velocity()) > 0.1f);
            const Vec2 off = glm::abs(Vec2(customer.Position().x - centre.x, customer.Position().z - centre.z));
            // The larger of the gaps along the two axes: 1.5 and 0.4 from the shed's centre leave
            // 0.3 and -0.6, so 0.3. It is negative only inside the box, and the smallest of the
            // whole walk is kept.
            clearance = std::min(clearance, std::max(off.x - halfSize.x, off.y - halfSize.y));
            forwards = std::max(forwards, StrideOf(customer));
            backwards = std::min(backwards, StrideOf(customer));
            return agent.HasArrived();
        })) << obstacle;
        EXPECT_TRUE(Testing::Near(customer.Position(), to, 0.3f)) << obstacle;
        EXPECT_GT(clearance, 0.2f) << obstacle;
        EXPECT_GT(forwards, 0.5f) << obstacle;
        EXPECT_LT(backwards, -0.5f) << obstacle;
    }
}

TEST_F(StreetTest, TheShowcaseLoads) {
    // The street is already loaded, so this also goes from one scene to another.
    LoadScene("Showcase");
    EXPECT_TRUE(Find<Animator>("Boar").IsPlaying("Idle"));
}

}  // namespace
