/*
 * Tries the autoplayer on the outskirts map, first by gathering each kind of supply through a
 * pilot and storing it, then by scripted play that must finish the side chain.
 */
#include "OutskirtsTest.h"
#include "game/Unlockable/SideUnlockableController.h"
#include "tools/drive/Autoplayer/Street/Animals.h"
#include "tools/drive/Autoplayer/Street/Work.h"

namespace {

using AutoplayerGatheringTest = OutskirtsTest;

TEST_F(AutoplayerGatheringTest, ItFishesHerdsAndHuntsAColumnFull) {
    BuyUpTo(OpenGround);
    RunFor(30);
    Drive::Pilot pilot(driver, [](double) { return false; }, false);
    for (const auto find : {Drive::FindFishing, Drive::FindCattle, Drive::FindHunting}) {
        std::vector<Drive::Supply> supplies;
        find(pilot, supplies);
        ASSERT_EQ(supplies.size(), 1);
        supplies.front().gather(pilot);
        Drive::StoreLoad(pilot);
        EXPECT_GE(Stock(supplies.front().kind), 4) << Engine::EnumName(supplies.front().kind);
    }
}

TEST_F(AutoplayerGatheringTest, ItBuysUpTheSideChainAndTheNumberOfObjectsStaysLevel) {
    Play("play done");
    EXPECT_TRUE(Find<SideUnlockableController>("SideRestaurant").IsChainComplete());

    // The first 240 seconds let the number of objects settle. After that it may grow by less than
    // a tenth: from 1000 it must stay below 1100.
    Play("play 240");
    const int objects = Engine::Scenes::ObjectCount();
    Play("play 240");
    EXPECT_LT(Engine::Scenes::ObjectCount(), objects + objects / 10);
}

}  // namespace
