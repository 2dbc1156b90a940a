/*
 * Walks a character into walls, kerbs, edges and boxes and checks where it stops. Walk drives all
 * but one of the moves: each frame it makes a sideways Move, then a downward one, then steps the
 * world. The Hero starts at the origin, on ground whose top is y = 0 and which ends at 100 in x
 * and z.
 */
#include "engine/Physics/CharacterController.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using Testing::Near;

namespace {

class CharacterControllerTest : public Testing::EngineTest {
protected:
    CharacterControllerTest() {
        Scenes::Add(R"([
            {"name": "Ground", "BoxCollider": {"size": [200, 1, 200], "center": [0, -0.5, 0]}},
            {"name": "Hero", "CharacterController": {}}])");
    }

    /// As a player does it: a step across, then a fall.
    Vec3 Walk(Vec3 velocity, float seconds) {
        // Starting half a frame in keeps rounding in the sum from adding or dropping a last step.
        for (float time = FrameTime / 2; time < seconds; time += FrameTime) {
            // Even on the ground one frame's worth of fall is applied, so every frame presses the
            // Hero down. The speed carries over from one call to the next.
            fall = (Hero().IsGrounded() ? 0 : fall) + 9.81f * FrameTime;
            Hero().Move(velocity * FrameTime);
            Hero().Move({0, -fall * FrameTime, 0});
            Step();
        }
        return Find("Hero").Position();
    }

    static CharacterController& Hero() { return Find<CharacterController>("Hero"); }

    float fall = 0;
};

TEST_F(CharacterControllerTest, FallsToTheGroundAndThenStandsPerfectlyStill) {
    Find("Hero").SetPosition({70, 2, -80});
    Walk({}, 0.1f);
    EXPECT_FALSE(Hero().IsGrounded());

    const Vec3 landed = Walk({}, 1);
    EXPECT_TRUE(Hero().IsGrounded());
    EXPECT_TRUE(Near(landed, {70, 0, -80}, 0.002f));
    // Compared exactly, so even the smallest sideways creep in 5 s fails.
    EXPECT_EQ(Flat(Walk({}, 5)), Flat(landed));
    EXPECT_TRUE(Near(Walk({3, 0, 4}, 2), {76, 0, -72}, 0.01f));
}

TEST_F(CharacterControllerTest, SlidesAlongAWallIntoACornerAndNeverPassesThrough) {
    Scenes::Add(R"([{"at": [0, 0.5, 2], "BoxCollider": {"size": [20, 1, 0.1]}},
                    {"at": [5, 0.5, 0], "turn": 90, "BoxCollider": {"size": [20, 1, 0.1]}},
                    {"at": [1, 0.5, 1], "BoxCollider": {"isTrigger": true}}])");
    EXPECT_TRUE(Near(Walk({1, 0, 1}, 3), {3, 0, 1.6f}, 0.01f));
    EXPECT_TRUE(Near(Walk({1, 0, 1}, 3), {4.6f, 0, 1.6f}, 0.01f));

    // One move of 8 would end beyond the wall, which is 0.1 thick, so the whole path must be
    // tested and not just its end.
    Hero().Move({0, 0, 8});
    EXPECT_TRUE(Near(Find("Hero").Position(), {4.6f, 0, 1.6f}, 0.01f));
}

TEST_F(CharacterControllerTest, ClimbsAKerbButNeitherABenchNorABall) {
    Scenes::Add(R"([{"at": [0, 0.1, 3], "BoxCollider": {"size": [20, 0.2, 4]}},
                    {"at": [0, 0.3, 4], "BoxCollider": {"size": [4, 0.6, 1]}},
                    {"at": [5, 0, 2], "SphereCollider": {"radius": 0.7}}])");
    // Up the 0.2 kerb at z = 1, then 0.35 short of the bench's face at 3.5.
    EXPECT_TRUE(Near(Walk({0, 0, 3}, 2), {0, 0.2f, 3.15f}, 0.03f));

    Find("Hero").SetPosition({0, 0.2f, 2});
    EXPECT_NEAR(Walk({3, 0, 0}, 1.6f).y, 0.2f, 0.005f);
}

TEST_F(CharacterControllerTest, FollowsTheEdgeOfTheGroundWithoutFallingOff) {
    Find("Hero").SetPosition({99, 0, 0});
    const Vec3 end = Walk({3, 0, 3}, 3);
    EXPECT_NEAR(end.x, 100, 0.1f);
    EXPECT_NEAR(end.y, 0, 0.01f);
    EXPECT_GT(end.z, 6);
}

TEST_F(CharacterControllerTest, IsPushedOutOfAStationThatAppearsAroundIt) {
    for (const char* size : {"[2, 1, 1]", "[4, 0.6, 4]", "[3, 3, 3]"}) {
        Find("Hero").SetPosition({0.1f, 0, 0.1f});
        Scenes::Add(std::string(R"([{"name": "Station", "at": [0, 0.3, 0], "BoxCollider": {"size": )") + size + "}}]");
        const Vec3 end = Walk({}, 0.5f);
        EXPECT_NEAR(end.y, 0, 0.01f) << size;
        // A negative distance is an overlap, so at most 0.01 of one may remain.
        EXPECT_GT(Separate(Hero().WorldShape(), Find<Collider>("Station").WorldShape()).distance, -0.01f) << size;
        Find("Station").Destroy();
        Step();
    }
}

}  // namespace
