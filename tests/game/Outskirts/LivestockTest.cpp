/*
 * Follows cattle from the pen through the line behind the player to the slaughterhouse and on to
 * the storage. The fixture buys the pen, which then fills with calves that grow in time, so the
 * waits decide how many animals there are and how old they are. Animals join the line either by a
 * walk into them or by a direct capture, and leave it when they are taken off the player's stack.
 * The belt's speed, the pile's count and the animals' positions tell the outcome.
 */
#include "OutskirtsTest.h"
#include "engine/Render/ModelRenderer.h"
#include "game/Buildings/Slaughterhouse.h"
#include "game/Component/Spawner/AnimalSpawner.h"
#include "game/Component/Stack/AnimalStack.h"
#include "game/Controllers/AnimalController.h"
#include "game/Interactables/IngredientPile.h"
#include "game/Interactables/WorkingSpot.h"
#include "tools/drive/Walker.h"

using namespace Engine;
using Testing::Near;

namespace {

class LivestockTest : public OutskirtsTest {
protected:
    LivestockTest() { BuyUpTo(Pen); }

    static const std::vector<Ref<AnimalController>>& Penned() { return Find<AnimalSpawner>("CattlePen").Animals(); }
    static Slaughterhouse& House() { return Find<Slaughterhouse>("Slaughterhouse"); }
    static float BeltSpeed() { return Find<ModelRenderer>("Belt").Material(1).GetFloat("_Speed"); }

    /// Has that many of the pen's animals follow the player, wherever it stands.
    std::vector<Ref<AnimalController>> Lead(int count) {
        // The pen must hold at least this many animals, as the range is not checked. The handles
        // are copied, so the caller can follow the same animals whatever becomes of the pen's
        // list.
        const std::vector line(Penned().begin(), Penned().begin() + count);
        for (const auto& animal : line)
            animal->Capture(Player().AnimalStack(), Player().Object(), Player().MoveSpeed());
        return line;
    }
};

TEST_F(LivestockTest, CalvesFillThePenGrowFollowAndComeOutAsMeat) {
    RunFor(9);
    ASSERT_EQ(Penned().size(), 2);
    EXPECT_FALSE(Penned()[0]->CanWork());
    EXPECT_EQ(Penned()[0]->DropMeat(), 1);
    RunFor(40);
    ASSERT_EQ(Penned().size(), 5);
    EXPECT_EQ(Penned()[4]->Object().LocalScale(), Vec3(1));

    Drive::WalkTo(driver, Find("CattlePen"));
    while (Player().AnimalStack().Count() < 2) Drive::WalkTo(driver, Penned().front()->Object());
    // Read again rather than taken as two, because a walk may collect more animals than the loop
    // asks for.
    const int led = Player().AnimalStack().Count();
    EXPECT_EQ(BeltSpeed(), 0.1f);
    Play("walk Slaughterhouse/Spot");
    EXPECT_TRUE(RunUntil([] { return BeltSpeed() == 1; }));
    RunFor(9);
    EXPECT_EQ(BeltSpeed(), 0.1f);
    // A grown cow gives four pieces and a calf one, so two animals give at least 4 + 1 = 5, which
    // is 4 * 2 - 3.
    EXPECT_GE(House().Pile().Count(), 4 * led - 3);  // the last may have been a new calf

    Play("walk Slaughterhouse/Pile\nwait 1\nwalk Storage\nwait 1");
    EXPECT_GE(Stock(IngredientType::MEAT_FACTORY), 5);
    EXPECT_EQ(Penned().size(), 5);
}

TEST_F(LivestockTest, WhenTheFirstLeavesALineTheNextFollowsTheCarrier) {
    constexpr float Slack = 0.6f;  // a cow stops short
    RunFor(40);
    const auto line = Lead(3);
    RunFor(12);
    EXPECT_TRUE(Near(line[0]->Position(), Player().Object().Position() - Player().Object().Forward(), Slack));
    EXPECT_TRUE(Near(line[2]->Position(), line[1]->Position() - line[1]->Object().Forward(), Slack));

    // Takes the first animal out of the line and sends it elsewhere, so the second must now keep
    // one length behind the player instead of behind the first.
    Player().AnimalStack().RemoveFromStack()->SetTargetTransform(Find("Slaughterhouse/In"));
    Play("walk PickUpPoint2\nwait 4");
    EXPECT_TRUE(Near(line[1]->Position(), Player().Object().Position() - Player().Object().Forward(), Slack));
}

TEST_F(LivestockTest, AnAnimalInTheLineDoesNotKeepThePlayerOffASpot) {
    RunFor(1);
    const auto calf = Penned().front();
    Drive::WalkTo(driver, calf->Object());
    ASSERT_TRUE(calf->IsCapture());

    // Both are put on the same place, so the spot meets the calf as well as the player and must
    // still accept the player as its worker.
    calf->Object().SetPosition(House().Position());
    Player().Object().SetPosition(House().Position());
    Step(3);
    EXPECT_TRUE(House().Spot().HasWorker());
}

TEST_F(LivestockTest, ACalfThatWouldGrowOnTheBeltStillReturnsToItsPool) {
    RunFor(1);
    // Ten waits from 9.2 to 18.2 s, a second apart, move the moment of growth across the ride on
    // the belt, before and after it too.
    for (int tenths = 92; tenths < 190; tenths += 10) {
        ASSERT_TRUE(RunUntil([] { return Penned().size() == 1; }));
        // Keeps new calves from appearing during the wait. It must be switched on again below, or
        // the next round would wait in vain for its calf.
        Find<AnimalSpawner>("CattlePen").SetEnabled(false);
        const auto calf = Lead(1).front();
        RunFor(tenths / 10.);
        House().MakeMeat(*Player().AnimalStack().RemoveFromStack());
        RunFor(1.4);
        EXPECT_FALSE(calf->Object().IsActive()) << tenths;
        Find<AnimalSpawner>("CattlePen").SetEnabled(true);
        Step();
    }
}

TEST_F(LivestockTest, ThePileStopsAtThirtyOneAndStaffStopAtThirty) {
    Play("walk Slaughterhouse/Spot");
    // Two rounds of five grown cows at four pieces each would make 40, well past the limit of 31.
    // After the first round, at about 20, the house must still take work.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(House().CanWork());
        RunFor(50);
        Lead(5);
    }
    RunFor(15);
    EXPECT_EQ(House().Pile().Count(), 31);
    EXPECT_FALSE(House().CanWork());
}

}  // namespace
