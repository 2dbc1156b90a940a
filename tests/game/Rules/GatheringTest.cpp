/*
 * Covers what the player and the employees do on the map: pulling crops, carrying and storing,
 * entering zones, stats and buffs, falling and rising, sharing tasks, sleeping and waking. Most
 * tests place the player directly, let game time pass and compare counts or positions. Many waits
 * come in pairs just before and just after a limit, so changing a duration in the game means
 * changing both sides here.
 */
#include "RulesTest.h"
#include "engine/Platform/Input.h"
#include "game/Component/EquipmentHandler.h"
#include "game/Controllers/EmployeeController.h"
#include "game/Interactables/CropItem.h"
#include "game/Interactables/MoneyPile.h"
#include "game/Managers/DropItemManager.h"
#include "game/Managers/EmployeeManager.h"

namespace {

using namespace Engine;

class GatheringTest : public RulesTest {
protected:
    void SetUp() override {
        StartMap();
        RunFor(0.5);
    }

    static int Loose() { return static_cast<int>(DropItemManager::Instance()->GatheredStackItems().size()); }
};

TEST_F(GatheringTest, ACropNeedsUnbrokenPullingAndGrowsAgain) {
    const CropItem& crop = Find<CropItem>("CarrotCrop");
    StandOn("CarrotCrop");
    RunFor(1);
    // One frame of movement breaks the pull. The 1 s before it and the 1 s after it do not add up
    // to a harvest, while 2.2 s without a break do.
    Input::SetAxis("Vertical", 1);
    Step();
    Input::SetAxis("Vertical", 0);
    RunFor(1);
    EXPECT_TRUE(crop.IsPullable());
    RunFor(1.2);
    EXPECT_FALSE(crop.CanWork());
    // A crop yields three items. Some may have been picked up by now, so loose and carried ones
    // are counted together.
    EXPECT_EQ(Loose() + Carried(), 3);
    StepOff();
    RunFor(5);
    EXPECT_TRUE(crop.IsPullable());
}

TEST_F(GatheringTest, AFullColumnTakesNothingUntilTheStorageHasEmptiedIt) {
    Carry(5);
    GatheredStackItem& loose = NewCarrot();
    loose.DropItem({4, 0, 0});
    StandOn("CarrotCrop");
    RunFor(3);
    Chef().Object().SetPosition(loose.Position());
    RunFor(0.5);
    // Covers both refusals: a pulled crop would have raised the count, and picking up the loose
    // carrot would have lowered it.
    EXPECT_EQ(Loose(), 1);
    // Items are stacked from the base upwards, so the fifth lies four item heights above it.
    const Vec3 top = Find("Player/Stack").PointToWorld(Axis::Up * (4 * loose.HeightOffset()));
    EXPECT_TRUE(Testing::Near(Chef().GatheredStack().Top().Position(), top, 0.02f));

    Chef().OnDamage(1);
    StandOn("Storage");
    RunFor(0.7);
    EXPECT_EQ(Carrots(), 5);
    EXPECT_EQ(Chef().HpPercentage(), 1);
    Chef().Object().SetPosition(loose.Position());
    Step();
    EXPECT_EQ(Carried(), 1);
    EXPECT_EQ(Loose(), 0);
}

TEST_F(GatheringTest, TheOldestOfTooManyLooseItemsVanishes) {
    GatheredStackItem& oldest = NewCarrot();
    oldest.DropItem({15, 0, 15});
    // With the first one this makes 51, one more than may lie about. The oldest is switched off
    // and no longer offers work.
    for (int i = 0; i < 50; ++i) NewCarrot().DropItem({15, 0, 15});
    RunFor(0.5);
    EXPECT_EQ(Loose(), 50);
    EXPECT_FALSE(oldest.Object().IsActive());
    EXPECT_FALSE(oldest.CanWork());
}

TEST_F(GatheringTest, OfTwoOverlappingZonesOnlyOneIsEntered) {
    MoneyPile& pile = Find<MoneyPile>("Loose");
    StandOn("Storage");
    Step(3);
    // The pile is moved onto a zone the player is already in. It is entered only once that zone is
    // switched off, without the player having moved.
    pile.Object().SetPosition(Find("Storage").Position());
    Step(3);
    EXPECT_FALSE(pile.Player());
    Find("Storage").SetActive(false);
    Step(3);
    EXPECT_TRUE(pile.Player());
}

TEST_F(GatheringTest, ThePlayersStatsAddLevelsEquipmentAndBuffs) {
    const float speed = Chef().MoveSpeed();
    Game().EquippedItemList() = {{EquipmentType::Outfit, EquipmentGrade::Epic, 2},
                                 {EquipmentType::Outfit, EquipmentGrade::Legendary, 3}};
    Game().UpgradeStat(StatType::MoveSpeed);
    EXPECT_EQ(Chef().Capacity(), 5 + 8);
    EXPECT_FLOAT_EQ(Chef().HP(), 3 * 2.6f);

    Chef().ApplyBuff(ItemType::MoveSpeed);
    Chef().ApplyBuff(ItemType::Capacity);
    // A second buff of the same kind does not stack: capacity rises by 5 once, not by 10.
    Chef().ApplyBuff(ItemType::Capacity);
    EXPECT_EQ(Chef().Capacity(), 5 + 8 + 5);
    Input::SetAxis("Horizontal", 0.01f);
    RunFor(1);
    Input::SetAxis("Horizontal", 0);
    // After one second of walking the distance equals the speed: the base, 0.2 from the upgrade
    // and 3 from the buff.
    EXPECT_NEAR(Chef().Object().Position().x, speed + 0.2f + 3, 0.01f) << "any tilt is full speed";
    // The buff lasts 180 s: it is still there after 1 + 178 s and gone 2 s later.
    RunFor(178);
    EXPECT_TRUE(Find("SpeedBuff").IsActive());
    RunFor(2);
    EXPECT_FLOAT_EQ(Chef().MoveSpeed(), speed + 0.2f);
}

TEST_F(GatheringTest, AFallenPlayerDropsTheLoadAndRisesAtTheRespawnPoint) {
    Chef().Object().SetPosition({10, 0, -10});
    Carry(4);
    Chef().OnDamage(100);
    // A hit on a player who is already down changes nothing: four items are dropped, and the rise
    // still comes between 1.5 and 1.8 s.
    Chef().OnDamage(100);
    RunFor(1.5);
    EXPECT_FALSE(Chef().IsAlive());
    EXPECT_EQ(Loose(), 4);
    RunFor(0.3);
    EXPECT_EQ(Chef().HpPercentage(), 1);
    EXPECT_TRUE(Testing::Near(Chef().Object().Position(), Find("Respawn").Position()));
}

TEST_F(GatheringTest, AnEmployeePassesOverATaskThatAnotherHasTaken) {
    Grant("Farmhand1");
    Grant("Farmhand2");
    const auto& first = Find<EmployeeController>("Farmhand1");
    auto& second = Find<EmployeeController>("Farmhand2");
    CropItem& crop = Find<CropItem>("CarrotCrop");
    // Marks the crop as taken by the second farmhand. That one is still given it, while the first
    // is sent to a neighbour one unit away.
    crop.SetLastEmployee(second);
    EXPECT_EQ(EmployeeManager::Instance()->GetTask(TaskType::Farm, crop.Position(), second), &crop);
    const ITaskable* other = EmployeeManager::Instance()->GetTask(TaskType::Farm, crop.Position(), first);
    EXPECT_NEAR(distance(other->Position(), crop.Position()), 1, 0.01f);
    EXPECT_EQ(EmployeeManager::Instance()->GetTask(TaskType::DeliveryFish, crop.Position(), first), nullptr);
}

TEST_F(GatheringTest, OneOfFiveEmployeesFallsAsleepUntilThePlayerComes) {
    // Granting the cart twice gives the cart and then its cook, so this makes four employees. The
    // fifth comes 20 s later, and the wait of about 120 s starts from there: 139 s after the first
    // grants nobody sleeps yet.
    for (const char* name : {"SoupCart", "SoupCart", "Farmhand1", "Farmhand2", "Farmhand3"}) Grant(name);
    Chef().Object().SetPosition({20, 0, 20});
    // Held by reference, so that it shows whoever the manager names later.
    const auto& sleeper = EmployeeManager::Instance()->SleepEmployee();
    RunFor(20);
    Grant("Farmhand4");
    RunFor(119);
    EXPECT_FALSE(sleeper);
    RunFor(2);
    ASSERT_TRUE(sleeper && sleeper->IsSleeping());
    EXPECT_TRUE(Find("SleepButton").IsActive());
    const Vec3 bed = sleeper->Object().Position();
    RunFor(5);
    EXPECT_TRUE(Testing::Near(sleeper->Object().Position(), bed));

    Chef().Object().SetPosition(bed + Vec3(0, 0, -1.2f));
    RunFor(0.8);
    EXPECT_FALSE(sleeper->IsSleeping());
    EXPECT_FALSE(Find("SleepButton").IsActive());
}

TEST_F(GatheringTest, WakingSomeoneHoldsThePlayerStillAndSwapsTheToolForASecond) {
    Chef().EquipmentHandler().ShowFishingRod();
    Chef().OnWakingUpEmployee(Find("Farmhand1"));
    Input::SetAxis("Horizontal", 1);
    // The hold ends between 0.9 and 1.2 s, and the rod shown before then replaces the pan.
    RunFor(0.9);
    EXPECT_EQ(Chef().Object().Position().x, 0);
    EXPECT_TRUE(Find("Player/Body/Hand/Pan").IsActive());
    RunFor(0.3);
    EXPECT_GT(Chef().Object().Position().x, 0);
    EXPECT_TRUE(Find("Player/Body/Hand/Rod").IsActive());
}

}  // namespace
