/*
 * Buys the side restaurant step by step and checks how purchases and chosen variants change the
 * tip, the price of the dish and the visible scenery. Purchases are made by placing the player on
 * the side pad, while variants are set directly on the restaurant. Tip and price bonus are read
 * from the seat and the cart, so the tests see what the restaurant has passed on to them.
 */
#include "OutskirtsTest.h"
#include "game/Buildings/FoodCart.h"
#include "game/Buildings/Restaurant.h"
#include "game/Buildings/TableSeat.h"
#include "game/Component/Stack/FoodStackItem.h"
#include "game/Unlockable/SideUnlockableController.h"

using namespace Engine;
using enum RestaurantUpgradeType;

namespace {

class SideRestaurantTest : public OutskirtsTest {
protected:
    static FoodCart& Cart() { return Find<FoodCart>("SideRestaurant/Cart"); }
    static int Tip() { return Find<TableSeat>("Terrace1/SeatA").BonusTip; }
    static int Bonus() { return Cart().EffectivePrice() - Cart().SelectFood->Price(); }

    // Waits for the count to rise above its old value, so it works from any point of the chain
    // that still has a step left. The player stays on the pad afterwards.
    void BuySideStep() {
        const auto& chain = Find<SideUnlockableController>("SideRestaurant");
        const int before = chain.UnlockCount();
        Player().Object().SetPosition(Find("SidePad").Position());
        ASSERT_TRUE(RunUntil([&] { return chain.UnlockCount() > before; }));
    }
};

TEST_F(SideRestaurantTest, TheSecondFourthAndFifthPurchaseRaiseTipAndPriceWithAToastAndARestartKeepsThem) {
    BuyUpTo(Pier);
    int rank = 0;
    for (const bool rises : {false, true, false, true, true}) {
        BuySideStep();
        // The rank runs 0, 1, 1, 2, 3 over the five purchases, so the price bonus ends at 5 * 3 =
        // 15.
        rank += rises;
        EXPECT_EQ(Tip(), rank);
        EXPECT_EQ(Bonus(), 5 * rank);
        EXPECT_EQ(Find("Toast").IsActiveInScene(), rises);
        // Leaves the pad so that nothing more is bought, and gives the toast time to go before the
        // next step checks for it.
        Player().Object().SetPosition({});
        RunFor(6);
    }

    LoadScene("Outskirts");
    Step();
    EXPECT_EQ(Tip(), 3);
    EXPECT_EQ(Bonus(), 15);
    EXPECT_TRUE(Find("PlainTables/At3").IsActiveInScene());
}

TEST_F(SideRestaurantTest, ChoosingVariantsSwapsTheSceneryTheDishAndTheBonuses) {
    BuyUpTo(Pier);
    BuySideStep();
    auto& restaurant = Find<Restaurant>("SideRestaurant");
    EXPECT_FALSE(restaurant.CheckUnlockedUpgrade(Seat));
    restaurant.UnlockUpgrade(Seat);
    EXPECT_TRUE(restaurant.CheckUnlockedUpgrade(Seat));

    for (const auto kind : {Seat, Terrace, Table}) restaurant.ChangeObject(kind, true);
    EXPECT_EQ(Tip(), 10);
    EXPECT_EQ(Bonus(), 5);
    EXPECT_TRUE(Find("Chairs/At1").IsActiveInScene());
    EXPECT_FALSE(Find("Chairs/At2").IsActiveInScene()) << "not bought yet";
    EXPECT_FALSE(Find("Stools/At1").IsActiveInScene());
    EXPECT_TRUE(Find("Planks").IsActiveInScene());

    const int basicPrice = Cart().SelectFood->Price();
    restaurant.ChangeObject(Food, true);
    EXPECT_GT(Cart().SelectFood->Price(), basicPrice);
    // A better dish counts twice, in its own price and again in the bonus. If it went from 20 to
    // 30, the bonus would rise from 5 to 15 and the effective price from 25 to 45.
    EXPECT_EQ(Bonus(), 5 + Cart().SelectFood->Price() - basicPrice);

    // A kind outside the known ones must give zero or no sprite rather than fail.
    const auto none = static_cast<RestaurantUpgradeType>(9);
    EXPECT_EQ(restaurant.GetUpgradePrice(none), 0);
    EXPECT_EQ(restaurant.GetIncome(none, true), 0);
    EXPECT_FALSE(restaurant.GetSprite(none, true));
}

}  // namespace
