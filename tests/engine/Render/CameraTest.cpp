/*
 * Projects world points to the screen and traces the view ray to the ground to find where the
 * leading camera looks. The fixture puts one follow camera on Chef at the origin and another on
 * Pad at x 20. Tests then move a target or change which camera leads, and run frames.
 */
#include "engine/Platform/Screen.h"
#include "engine/Render/Camera.h"
#include "engine/Render/FollowCamera.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using Testing::Near;

class CameraTest : public Testing::EngineTest {
protected:
    CameraTest() {
        Scenes::Add(R"({"children": [
            {"name": "Camera", "Camera": {}}, {"name": "Chef"}, {"name": "Pad", "at": [20, 0, 0]},
            {"name": "Main", "FollowCamera": {"follow": "/Chef", "offset": 0, "limitMin": [-8, -8]}},
            {"name": "Focus", "FollowCamera": {"follow": "/Pad", "offset": 0, "priority": 0, "blendTime": 1}}]})");
        Step();
    }

    /// The point of the ground in the middle of the screen.
    static Vec3 Aim() {
        // A level view has a forward y of 0 and no such point. From height 10 with a forward y of
        // -0.5 the factor is -20, and subtracting it goes 20 units along the view.
        const Object& eye = Camera::Main()->Object();
        return eye.Position() - eye.Forward() * (eye.Position().y / eye.Forward().y);
    }
};

TEST_F(CameraTest, ScreenPointsStartAtTheBottomLeftAndATallScreenSeesAsWide) {
    const Camera& camera = *Camera::Main();
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({0, 0, 0}), {360, 640, 36.5f}, 0.01f));
    EXPECT_NEAR(camera.WorldToScreenPoint({5.5f, 0, 0}).x, 720, 1);
    EXPECT_GT(camera.WorldToScreenPoint({0, 0, 3}).y, 640);
    EXPECT_LT(camera.WorldToScreenPoint({0, 50, -50}).z, 0);
    EXPECT_TRUE(camera.Frustum().Touches({{5, 0, 0}, {9, 1, 1}}));
    EXPECT_FALSE(camera.Frustum().Touches({{6, 0, 0}, {9, 1, 1}}));

    Screen::SetDisplaySize({720, 1600});
    EXPECT_NEAR(camera.WorldToScreenPoint({5.5f, 0, 0}).x, 720, 1);
}

TEST_F(CameraTest, FollowsWithALagAndWithinItsLimits) {
    Find("Chef").SetPosition({-30, 0, 2});
    Step();
    EXPECT_GT(Aim().x, -4);
    RunFor(2);
    // x stops at the limit of -8 on its way to -30, while z 2 lies within the limits.
    EXPECT_TRUE(Near(Aim(), {-8, 0, 2}, 0.01f));
}

TEST_F(CameraTest, GlidesToTheHighestPriorityAndBackFromWhereItIs) {
    Find<FollowCamera>("Focus").SetPriority(11);
    RunFor(0.5);
    EXPECT_NEAR(Aim().x, 10, 0.1f);

    // The way back starts at the halfway point near 10, so one step later the aim has hardly
    // moved.
    Find("Focus").SetActive(false);
    Step();
    EXPECT_NEAR(Aim().x, 10, 0.2f);
    RunFor(1);
    EXPECT_NEAR(Aim().x, 0, 0.01f);

    Find("Focus").SetActive(true);
    Step();
    // The glide still ends at 20, the last place of the destroyed target.
    Find("Pad").Destroy();
    RunFor(1.1);
    EXPECT_NEAR(Aim().x, 20, 0.01f);
}

}  // namespace
}  // namespace Engine
