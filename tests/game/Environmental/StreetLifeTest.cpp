/*
 * Runs the StreetLife scene's moving scenery for long stretches and checks mostly bounds and
 * counts instead of exact paths. Objects are looked up by name in each frame or second, and their
 * local positions are held against the space they may use. ShownChildren tells which variant or
 * effect is visible at the moment, both for the looks of the traffic and for the splashes of the
 * fish.
 */
#include <algorithm>
#include <set>

#include "engine/Core/Time.h"
#include "game/Environmental/PasserbyController.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using Testing::Near;

namespace {

class StreetLifeTest : public Testing::EngineTest {
protected:
    StreetLifeTest() { LoadScene("StreetLife"); }

    static std::vector<std::string> ShownChildren(const Object& object) {
        std::vector<std::string> names;
        for (const Object* child : object.Children()) {
            if (child->IsActive()) names.push_back(child->Name());
        }
        return names;
    }
};

TEST_F(StreetLifeTest, TrafficComesRoundInNewLooksEvenAtAFewFramesASecond) {
    // At a carSpeed of 40, a frame of 0.3 seconds comes to 12 units, so a car can step far past
    // the end of its road. The bound of 30.01 checks that it is never left there.
    Scenes::Add(
        R"([{"name": "Motorway", "template": "Life/Road", "overrides": {"Car1": {"CarController": {"carSpeed": 40}}}}])");
    for (const char* name : {"Road/Car1", "Motorway/Car1", "Footpath/Southbound1"}) {
        // A passerby keeps its looks under its first child, while a car has them as its own
        // children.
        const Object& wardrobe =
            Find(name).GetComponent<PasserbyController>() ? *Find(name).Children().front() : Find(name);
        std::set<std::string> looks;
        for (int frame = 0; frame < 1000; ++frame) {
            runtime->Frame(0.3f);
            const auto shown = ShownChildren(wardrobe);
            ASSERT_EQ(shown.size(), 1) << name;
            ASSERT_LE(std::abs(Find(name).LocalPosition().z), 30.01f) << name;
            looks.insert(shown.front());
        }
        EXPECT_GT(looks.size(), 1) << name;
    }
}

TEST_F(StreetLifeTest, CabinsRideTheWheelUprightAndSwingInStep) {
    RunFor(15);
    // All cabins share one swing of at most 10 degrees, taken from the clock. An angle that also
    // held the wheel's turn would not match it.
    const auto swing = static_cast<float>(10 * std::sin(Time::Now() * 2));
    EXPECT_TRUE(Near(Find("Cabins/1").LocalPosition(), {-3, 0, 0}, 0.02f));
    EXPECT_TRUE(Near(Find("Cabins/3").LocalPosition(), {0, 3, 0}, 0.02f));
    for (const Object* cabin : Find("Cabins").Children())
        EXPECT_NEAR(DeltaAngle(0, cabin->EulerAngles().z), swing, 0.01f);
}

TEST_F(StreetLifeTest, WanderersMoveButKeepToTheirPlaces) {
    const struct {
        const char* name;
        Vec3 reach;
    } wanderers[] = {
        {"HenRun/Hen1", {2.2f, 0.1f, 2.2f}}, {"Ducks/Duck", {2.5f, 0.1f, 1.5f}}, {"Butterfly1", {6, 0.1f, 5}}};
    for (const auto& [name, reach] : wanderers) {
        float travelled = 0;
        for (int second = 0; second < 30; ++second) {
            const Vec3 before = Find(name).LocalPosition();
            RunFor(1);
            const Vec3 after = Find(name).LocalPosition();
            // Adds up the straight distance of each second, so a wanderer that circles back to
            // where it began still counts as moving.
            travelled += glm::distance(before, after);
            // The smaller of the two must be the position itself on each axis: an x of 2.5 against
            // a reach of 2.2 gives 2.2 and fails.
            ASSERT_EQ(glm::min(glm::abs(after), reach), glm::abs(after)) << name;
        }
        EXPECT_GT(travelled, 3) << name;
    }
}

TEST_F(StreetLifeTest, AStrayerBobsBetweenItsHeightsAndNamesWhatItLacks) {
    std::vector<float> heights;
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        heights.push_back(Find("Butterfly1/Body").LocalPosition().y);
    }
    EXPECT_NEAR(std::ranges::min(heights), 0.5f, 0.01f);
    EXPECT_NEAR(std::ranges::max(heights), 1.3f, 0.01f);

    // A bare Strayer lacks everything it needs. Each lack must be logged once, not once a frame,
    // over the six seconds.
    Scenes::Add(R"([{"NavAgent": {}, "Strayer": {}}])");
    RunFor(6);
    for (const char* line : {"StrayZone not set", "Target visual (Transform) not set", "Animator component not found"})
        EXPECT_EQ(TakeError(line), 1) << line;
}

TEST_F(StreetLifeTest, TheBigFishSplashesOutAndInAgainAndAgain) {
    // The first splash must come within 5.3 seconds, the second within 15. After each, both
    // effects must be hidden again.
    for (const double wait : {5.3, 15.}) {
        ASSERT_TRUE(RunUntil([] { return Find("BigFish/Up").IsActive(); }, wait));
        ASSERT_TRUE(RunUntil([] { return Find("BigFish/Down").IsActive(); }, 1.2));
        RunFor(1.1);
        EXPECT_TRUE(ShownChildren(Find("BigFish")).empty());
    }
}

}  // namespace
