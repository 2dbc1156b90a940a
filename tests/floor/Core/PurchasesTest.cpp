/*
 * Checks what a restaurant sells and what it remembers: prices, payment on the pad, upgrade rows,
 * stored progress and debug money. Open starts a floor from given data, Run plays scripted walks,
 * waits and taps, and StartFromMenu comes back in through the menu, so that values read afterwards
 * have passed through the save. Amounts are chosen to leave a known rest, which ties several tests
 * to the price lists in the first one.
 */
#include "../FloorTest.h"
#include "engine/Assets/Settings.h"
#include "engine/Platform/Input.h"
#include "engine/UI/Controls/Button.h"
#include "floor/Scripts/Controllers/EmployeeControllerEx.h"
#include "floor/Scripts/Interactables/UnlockableBuyer.h"
#include "floor/Scripts/Unlockables/Unlockable.h"
#include "framework/BuildTools/BuildSetting.h"
#include "game/Controllers/PlayerController.h"

namespace Pebblewick::Tinderfall {
namespace {

using namespace Engine;

TEST_F(FloorTest, PricesGrowInRoundSums) {
    Open({});
    // Prices grow by about a tenth each time and are multiples of 5, while the upgrade prices
    // below are multiples of 50. Each price is read before the purchase that raises it; buying
    // directly asks for no money.
    for (const int price : {75, 80, 90, 100, 110, 120, 135, 145, 160, 175, 195, 215, 235, 260, 285, 315, 345, 380}) {
        EXPECT_EQ(Find<UnlockableBuyer>("Pad").UnlockPrice(), price);
        Floor().BuyUnlockable();
    }
    for (const int price : {250, 400, 550, 850, 1250}) {
        EXPECT_EQ(Floor().GetUpgradePrice(Upgrade::Profit), price);
        Floor().PurchaseUpgrade(Upgrade::Profit);
    }
}

TEST_F(FloorTest, ThePadTakesNoMoreThanThePriceAndAQuitKeepsAPartPayment) {
    Open({.Money = 205, .EmployeeAmount = 2, .UnlockCount = 9});  // 175 is paid in steps of 2
    Run("walk Pad\nwait 4");
    EXPECT_EQ(Floor().UnlockCount(), 10);
    // The price is odd, so the last step must take 1 and not 2: 205 - 175 = 30.
    EXPECT_EQ(Floor().GetMoney(), 30);

    Run("walk Pad\nwait 2");
    const int paid = Floor().PaidAmount();
    // The 30 left over go into the next item, which costs 195. Without a part payment the restart
    // would prove nothing, so the test stops here.
    ASSERT_GE(paid, 30);
    StartFromMenu();
    EXPECT_EQ(Find<UnlockableBuyer>("Pad").Remaining(), 195 - paid);
    EXPECT_EQ(Find<Unlockable>("Grill1").UnlockLevel(), 2);
    EXPECT_FALSE(Find("Grill2").IsActive());
    EXPECT_EQ(Scenes::FindAll<EmployeeControllerEx>().size(), 3u);
}

TEST_F(FloorTest, AnUpgradeRowSellsOnlyWhatIsLeftAndCanBePaid) {
    // The fifth level of capacity costs 1250 and the first of amount 250, which leaves 250 of the
    // 1750.
    Open({.Money = 1750, .EmployeeCapacity = 4, .UnlockCount = Everything});
    Run("walk Desk/Spot\nwait 0.2\ntap EmployeeCapacity/Buy\ntap EmployeeAmount/Buy\nwait 0.1");
    EXPECT_EQ(TextOf("EmployeeCapacity/Buy/Face/Text"), "MAX");
    // The next level costs 400, more than the 250 that remain.
    EXPECT_FALSE(Find<Button>("EmployeeAmount/Buy").Interactable());
    const auto workers = Scenes::FindAll<EmployeeControllerEx>();
    ASSERT_EQ(workers.size(), 2u);
    // The worker hired after the capacity purchase must have the new capacity too.
    for (const auto& worker : workers) EXPECT_EQ(worker->Capacity(), 8);

    // The row still looks affordable.
    Floor().AdjustMoney(-1);
    Run("tap Profit/Buy");
    // The first Profit level costs 250. The tap must check the money again, since the button was
    // enabled before the last coin went.
    EXPECT_EQ(Floor().GetMoney(), 249);

    Run("walk Bin");
    EXPECT_FALSE(Find("UpgradePanel").IsActive());
}

TEST_F(FloorTest, TheChefIsFasterAtOnceAndAfterARestart) {
    Open({.Money = 250, .UnlockCount = Everything});
    const float speed = Find<PlayerController>("Player").MoveSpeed();
    Run("walk Desk/Spot\nwait 0.2\ntap PlayerSpeed/Buy");
    EXPECT_FLOAT_EQ(Find<PlayerController>("Player").MoveSpeed(), speed + 0.2f);
    StartFromMenu();
    // The stored level is applied once: neither lost nor added twice.
    EXPECT_FLOAT_EQ(Find<PlayerController>("Player").MoveSpeed(), speed + 0.2f);
}

TEST_F(FloorTest, StoredNumbersOutOfRangeAreHeld) {
    SaveSystem::SaveData(RestaurantData{.EmployeeAmount = 9999, .Profit = -3, .UnlockCount = 99}, "Restaurant01");
    // The number of the last scene is out of range as well, and the game must still reach a
    // restaurant.
    SaveSystem::SaveData(7, RestaurantManager::LastSceneKey);
    StartFromMenu();
    EXPECT_EQ(Scenes::ActiveName(), "Restaurant01");
    EXPECT_EQ(Floor().UnlockCount(), std::ssize(Floor().Unlockables()));
    EXPECT_EQ(Floor().GetUpgradeLevel(Upgrade::EmployeeAmount), MaxUpgradeLevel);
    EXPECT_EQ(Floor().GetUpgradeLevel(Upgrade::Profit), 0);
}

TEST_F(FloorTest, DebugMoneyDoesNothingInAReleaseBuild) {
    Open({});
    EXPECT_FALSE(Find("DebugMoney").IsActive());
    // Hiding the button is not enough; the input of the same name must be dead too.
    Input::SetButton("DebugMoney", true);
    Step(2);
    EXPECT_EQ(Floor().GetMoney(), 0);
}

TEST_F(FloorTest, DebugMoneyIsSavedInADevelopmentBuild) {
    // Has to come before Open, so that the floor starts with the setting in place.
    Settings::Override(Quillbarn::BuildTools::BuildSetting::SettingsPath, R"({"_dev": true})");
    Open({});
    Run("tap DebugMoney\nwait 0.1");
    // Read from the save and not from the running floor, so the money must have been written
    // already.
    EXPECT_EQ(SaveSystem::LoadData<RestaurantData>("Restaurant01").value().Money, 10'000);
}

}  // namespace
}  // namespace Pebblewick::Tinderfall
