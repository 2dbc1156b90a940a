/*
 * Walks agents through small scenes and checks where, when and in what state they end up. The
 * fixture builds the yard and the Walker; tests add obstacles or more agents, set destinations and
 * let time run. A new destination stays pending until the next step, so distances and positions
 * are read after that. The last test follows Navigation::FindWay with a character instead of an
 * agent.
 */
#include <algorithm>

#include "engine/Core/Random.h"
#include "engine/Navigation/NavAgent.h"
#include "engine/Navigation/Navigation.h"
#include "engine/Physics/CharacterController.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using Testing::Near;

namespace {

/// A yard cut in two along z = 0 by a wall, with one doorway at x = 6 that a gate can close.
class NavAgentTest : public Testing::EngineTest {
protected:
    NavAgentTest() {
        // The wall pieces end at x = 5.4 and x = 6.6, which leaves a doorway 1.2 wide; the Gate,
        // inactive at first, spans x = 5 to 7. The ground reaches 12 in x and z, with its top at y
        // = 0.
        Scenes::Add(R"([
            {"name": "Ground", "BoxCollider": {"size": [24, 1, 24], "center": [0, -0.5, 0]}},
            {"at": [-3.3, 1, 0], "BoxCollider": {"size": [17.4, 2, 0.1]}},
            {"at": [9.3, 1, 0], "BoxCollider": {"size": [5.4, 2, 0.1]}},
            {"name": "Gate", "active": false, "at": [6, 1, 0], "BoxCollider": {"size": [2, 2, 0.4]}},
            {"name": "Walker", "at": [0, 0, -4], "NavAgent": {"speed": 3}}])");
    }

    static NavAgent& Walker() { return Find<NavAgent>("Walker"); }
    static Vec3 Position() { return Find("Walker").Position(); }
    bool Arrives(double seconds = 10) {
        return RunUntil([] { return Walker().HasArrived(); }, seconds);
    }
};

TEST_F(NavAgentTest, WalksThroughTheDoorwayAtItsSpeedAndEndsAtRest) {
    Walker().SetDestination({0, 0, 4});
    EXPECT_TRUE(Walker().PathPending());
    EXPECT_FALSE(Walker().HasArrived());
    Step();
    EXPECT_FALSE(Walker().PathPending());
    // Straight ahead is 8, but through the middle of the doorway it is 2 * sqrt(6² + 4²), about
    // 14.4, and a little less when the corner is cut.
    EXPECT_NEAR(Walker().RemainingDistance(), 14.2f, 0.5f);

    RunFor(1);
    EXPECT_NEAR(glm::length(Walker().Velocity()), 3, 0.01f);
    EXPECT_LT(Angle(Find("Walker").Forward(), Walker().Velocity()), 1);

    // 14.2 at speed 3 takes about 4.7 s, of which just over 1 s has run, so there is little room
    // for delay.
    ASSERT_TRUE(Arrives(4.3));
    EXPECT_TRUE(Near(Position(), {0, 0, 4}, 0.02f));
    EXPECT_EQ(Walker().Velocity(), Vec3());
    EXPECT_FALSE(Walker().HasPath());
}

TEST_F(NavAgentTest, FollowsSceneryThatComesGoesAndMoves) {
    Walker().SetDestination({6, 0, 4});
    RunFor(0.5);
    Find("Gate").SetActive(true);
    ASSERT_TRUE(Arrives());
    EXPECT_NEAR(Position().x, 6, 1.5f);
    // With the doorway shut, the agent counts as arrived about 0.4 short of the Gate's face at z =
    // -0.2.
    EXPECT_NEAR(Position().z, -0.6f, 0.2f);

    Find("Gate").SetPosition({-6, 1, 6});
    RunFor(0.3);
    Walker().SetDestination({6, 0, 4});
    ASSERT_TRUE(Arrives());
    EXPECT_TRUE(Near(Position(), {6, 0, 4}, 0.02f));

    Scenes::Add(R"([{"name": "Pier", "at": [15, 0, 4], "BoxCollider": {"size": [6, 0.4, 2]}}])");
    // The Pier begins at x = 12, where the ground ends, and the agent has to step up to its top at
    // 0.2.
    Walker().SetDestination({16, 0, 4});
    ASSERT_TRUE(Arrives());
    EXPECT_TRUE(Near(Position(), {16, 0.2f, 4}, 0.03f));
}

TEST_F(NavAgentTest, ADestinationInsideABuildingEndsBesideItNotWithinOrOnTop) {
    Scenes::Add(R"([{"at": [-6, 1.5, -6], "BoxCollider": {"size": [4, 3, 4]}},
                    {"at": [0, 2.5, -4], "BoxCollider": {"size": [6, 0.2, 6]}}])");
    // The building covers x = -8 to -4, so this goal is inside it; the agent ends 0.4 outside the
    // nearest face.
    Walker().SetDestination({-5.5f, 0, -6});
    ASSERT_TRUE(Arrives());
    EXPECT_TRUE(Near(Position(), {-3.6f, 0, -6}, 0.15f));
    EXPECT_FALSE(Navigation::Sample({-6, 3, -6}, 2));
    EXPECT_TRUE(Navigation::Sample({0, 0, -4}, 0.05f)) << "an awning is walked under";
}

TEST_F(NavAgentTest, SlowAgentsGetThroughANarrowGap) {
    Scenes::Add(R"([{"at": [0, -0.5, 16], "BoxCollider": {"size": [24, 1, 8]}},
                    {"at": [1.7, 0, 13.2], "CapsuleCollider": {"radius": 0.12}},
                    {"at": [5, 0.5, 13.8], "BoxCollider": {"size": [4.2, 1, 1.3]}},
                    {"at": [1, 0, 11], "grid": {"count": [10, 1, 2], "step": [0.4, 0, 4.4]},
                     "NavAgent": {"speed": 0.35, "radius": 0}}])");
    const auto agents = Scenes::FindAll<NavAgent>();
    // Each goal is the start mirrored through (2.5, 13.2): (1, 11) would go to (4, 15.4). Walker
    // is in the list too, with a goal past the end of the ground.
    for (const auto& agent : agents) agent->SetDestination(Vec3(5, 0, 26.4f) - agent->Object().Position());
    EXPECT_TRUE(RunUntil([&] { return std::ranges::all_of(agents, [](auto& one) { return one->HasArrived(); }); }, 60));
}

TEST_F(NavAgentTest, StopsResumesWarpsAndIsCarried) {
    Walker().SetDestination({-9, 0, -4});
    RunFor(1);
    Walker().SetStopped(true);
    const Vec3 stoppedAt = Position();
    EXPECT_EQ(Walker().Velocity(), Vec3());
    RunFor(1);
    EXPECT_EQ(Position(), stoppedAt);
    EXPECT_FALSE(Walker().HasArrived());

    Walker().SetStopped(false);
    // Stopping kept the destination, so the agent sets off again from its new place: 6 units at
    // speed 3 take 2 s.
    Find("Walker").SetPosition({-9, 0, -10});
    ASSERT_TRUE(Arrives(2.4));
    EXPECT_TRUE(Near(Position(), {-9, 0, -4}, 0.02f));

    Walker().SetDestination({0, 0, -4});
    Walker().Warp({3, 1, 14});
    RunFor(1);
    // z = 14 is past the ground's edge at 12, so Warp lands just inside it. It also drops the
    // destination, or the agent would have walked off by now.
    EXPECT_TRUE(Near(Position(), {3, 0, 11.7f}, 0.15f));

    Walker().SetEnabled(false);
    // A destination given while disabled is not kept.
    Walker().SetDestination({0, 0, 4});
    Walker().SetEnabled(true);
    EXPECT_TRUE(Walker().HasArrived());
}

TEST_F(NavAgentTest, StepsAroundOneWhoStandsAndOneWhoComesHeadOn) {
    Scenes::Add(R"([{"name": "Other", "at": [4, 0, -4], "NavAgent": {}}])");
    // A goal of 4 is where Other already stands; a goal of -2 sends it towards Walker along the
    // same line.
    for (const float otherGoal : {4.f, -2.f}) {
        Walker().Warp({0, 0, -4});
        Walker().SetDestination({8, 0, -4});
        Find<NavAgent>("Other").SetDestination({otherGoal, 0, -4});
        float closest = 10;
        ASSERT_TRUE(RunUntil([&] {
            closest = std::min(closest, glm::distance(Position(), Find("Other").Position()));
            return Walker().HasArrived();
        }));
        EXPECT_GT(closest, 0.45f) << otherGoal;
    }
}

TEST_F(NavAgentTest, TwoCrowdsCrossOneDoorwayToOneSpotEachWithoutJamming) {
    Scenes::Add(
        R"([{"at": [4, 0, 3], "grid": {"count": [5, 1, 3], "step": [0.7, 0, 0.7]}, "mirror": "z", "NavAgent": {}},
                    {"name": "Loiterer", "at": [6, 0, 0], "NavAgent": {}}])");
    const auto agents = Scenes::FindAll<NavAgent>();
    // Agents on either side go to the far one. The Loiterer's z is 0, so its sign is 0 and its
    // goal is the doorway it stands in, where the rest must get round it.
    for (const auto& agent : agents) agent->SetDestination({6, 0, -6 * glm::sign(agent->Object().Position().z)});

    ASSERT_TRUE(
        RunUntil([&] { return std::ranges::all_of(agents, [](auto& agent) { return agent->HasArrived(); }); }, 6));
    for (const auto& agent : agents) EXPECT_TRUE(Near(agent->Object().Position(), agent->Destination(), 0.02f));
}

TEST_F(NavAgentTest, NobodyGetsStuckInAClutteredAndCrowdedYard) {
    Scenes::Add(R"([
        {"BoxCollider": {"size": [35, 1, 60], "center": [0, -0.5, 0]}},
        {"scatter": {"count": 300, "seed": 1, "area": [35, 60], "turn": 360, "scale": [0.3, 1.3]},
         "BoxCollider": {"size": [1, 3, 1]}},
        {"scatter": {"count": 40, "area": [22, 22], "seed": 3}, "NavAgent": {}}])");
    const auto agents = Scenes::FindAll<NavAgent>();
    const auto allThere = [&] { return std::ranges::all_of(agents, [](auto& agent) { return agent->HasArrived(); }); };
    for (int round = 0; round < 24; ++round) {
        for (const auto& agent : agents) agent->SetDestination({Random().Range(-17, 17), 0, Random().Range(-30, 30)});
        ASSERT_TRUE(RunUntil(allThere, 40)) << "round " << round;
    }
}

TEST_F(NavAgentTest, ACharacterThatFollowsTheWayGetsThere) {
    Scenes::Add(R"([{"name": "Hero", "at": [-8, 0, -1], "CharacterController": {}}])");
    const Vec3 goal(-8, 0, 1);
    // RunUntil calls this as its condition, so each check finds the way anew from where the Hero
    // is and moves it one frame at speed 4. The detour through the doorway is about 27 units, or
    // 6.8 s of the 8 allowed.
    const auto steer = [&] {
        const auto way = Navigation::FindWay(Find("Hero").Position(), goal).value();
        Find<CharacterController>("Hero").Move(way.heading * 4.f * FrameTime);
        return glm::distance(Find("Hero").Position(), goal) < 0.1f;
    };
    EXPECT_TRUE(RunUntil(steer, 8));
    EXPECT_FALSE(Navigation::FindWay({50, 0, 0}, goal));
}

}  // namespace
