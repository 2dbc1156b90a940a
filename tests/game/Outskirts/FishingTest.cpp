/*
 * Measures the fishing spot by the fish that land on its pile, with the player, the hired fisher
 * or both at work. Times are counted in frames until the pile's count changes, so nobody may take
 * fish from it during a measurement.
 */
#include "OutskirtsTest.h"
#include "game/Buildings/FishingRod.h"
#include "game/Component/Stack/GatheredStack.h"
#include "game/Component/Stack/GatheredStackItem.h"
#include "game/Controllers/EmployeeController.h"
#include "game/Interactables/IngredientPile.h"

using namespace Engine;

namespace {

class FishingTest : public OutskirtsTest {
protected:
    static IngredientPile& Pile() { return Find<FishingRod>("FishingSpot").Pile(); }

    // Gives up after 1000 frames, so a rod that has stopped yields a long time instead of an
    // endless loop.
    float SecondsToNextFish() {
        const int before = Pile().Count();
        int frames = 0;
        for (; Pile().Count() == before && frames < 1000; ++frames) Step();
        return static_cast<float>(frames) * FrameTime;
    }
};

TEST_F(FishingTest, FishAndAGoldFishReachTheStorageAndAFullPileStopsTheRod) {
    BuyUpTo(Pier);
    int loads = 0;
    // Without a gold fish each round stores five, and the loop goes on. One gold fish in the first
    // load makes the stock 9 instead of 5, which ends the loop with a bonus of 4.
    for (; Stock(IngredientType::FISH) == 5 * loads && loads < 14; ++loads) {
        Play("walk FishingSpot/Spot\nwait 17");
        ASSERT_EQ(Pile().Count(), 6);
        Play("walk FishingSpot/Pile\nwait 1\nwalk Storage\nwait 1");
    }
    const int bonus = Stock(IngredientType::FISH) - 5 * loads;
    EXPECT_GT(bonus, 0);
    EXPECT_EQ(bonus % 4, 0) << "a gold fish is worth five";
}

TEST_F(FishingTest, SteeringUndoesTheWorkOfAPlayerWhoFishesAlone) {
    BuyUpTo(Pier);
    Play("walk FishingSpot/Spot\nwait 1.3\nstick 1 0\nwait 0.04\nstick 0 0");
    // Had the 1.3 s of work been kept, the fish would come after about 1.0 s instead of 2.3 s.
    EXPECT_NEAR(SecondsToNextFish(), 1.6f + 0.7f, 0.1f);
}

TEST_F(FishingTest, TheFisherWorksAtAThirdOfTheSpeedAddsToThePlayerAndRestsAsleep) {
    BuyUpTo(Fisher);
    EXPECT_NEAR(SecondsToNextFish(), 1.6f * 3 + 0.7f, 0.1f);

    Play("walk FishingSpot/Spot");
    // The fisher began this fish alone, so its time is mixed and goes unused.
    SecondsToNextFish();
    // Together they work at 1 + 1/3 = 4/3 of the player's speed, so 1.6 s of work takes 1.2 s.
    EXPECT_NEAR(SecondsToNextFish(), 1.6f * 3 / 4 + 0.7f, 0.1f);

    Play("walk Respawn");
    Find<EmployeeController>("Fisher").StartSleep();
    RunFor(1);
    const int count = Pile().Count();
    // A full pile stops the rod too, so only with room left does the unchanged count show that the
    // fisher rests.
    ASSERT_LT(count, 6);
    RunFor(12);
    EXPECT_EQ(Pile().Count(), count);
}

}  // namespace
