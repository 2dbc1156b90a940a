/*
 * Checks how the soup cart turns ingredients into money and how its customers queue, eat and tip.
 * The fixture waits for a first customer with an order, since a sale needs one. Tests then vary
 * who stands at the cart, the stock and the fill of the pile, and read the result from the pile or
 * the clock.
 */
#include "RulesTest.h"
#include "engine/Core/Time.h"
#include "engine/Platform/Input.h"
#include "game/Buildings/FoodCart.h"
#include "game/Buildings/FoodMachine.h"
#include "game/Component/Stack/FoodStackItem.h"
#include "game/Controllers/CustomerController.h"
#include "game/Interactables/MoneyPile.h"

namespace {

using namespace Engine;

class FoodCartTest : public RulesTest {
protected:
    void SetUp() override {
        StartMap();
        Grant("SoupCart");
        ASSERT_TRUE(RunUntil([] { return Cart().FirstCustomer() && Cart().FirstCustomer()->HasOrder(); }));
    }

    static FoodCart& Cart() { return Find<FoodCart>("SoupCart"); }

    /// From the start of the next portion to its sale.
    double TimeAPortion() {
        // One carrot makes one portion, so the machine stops after it and the end can be seen.
        // Whoever is at the cart when this is called sets the pace.
        AddCarrots(1);
        EXPECT_TRUE(RunUntil([] { return Cart().Machine().IsMaking(); }, 60));
        const double start = Time::Now();
        EXPECT_TRUE(RunUntil([] { return !Cart().Machine().IsMaking(); }));
        return Time::Now() - start;
    }
};

TEST_F(FoodCartTest, CooksOnlyForAPlayerWhoStandsStillWithIngredients) {
    AddCarrots(1);
    RunFor(1);
    EXPECT_EQ(Carrots(), 1);

    Input::SetAxis("Vertical", 1);
    for (int frame = 0; frame < 30; ++frame) {
        // The tilted stick moves the player, so the position is restored before each frame. What
        // keeps the carrot unused is then the movement, not the distance.
        StandOn("SoupCart/Spot");
        Step();
    }
    EXPECT_EQ(Carrots(), 1);
    Input::SetAxis("Vertical", 0);
    RunFor(2);
    EXPECT_EQ(Carrots(), 0);

    StepOff();
    RunFor(5);
    EXPECT_EQ(Cart().Pile().Money(), 0);
    StandOn("SoupCart/Spot");
    // A portion takes the player 3 s: 2 s before stepping off and 1.2 s now are enough only if the
    // progress was kept.
    RunFor(1.2);
    EXPECT_EQ(Cart().Pile().Money(), Cart().EffectivePrice()) << "the portion kept its progress";
    RunFor(8);
    EXPECT_EQ(Cart().Pile().Money(), Cart().EffectivePrice());
}

TEST_F(FoodCartTest, ThePlayerAndTheCookAddTheirRates) {
    StandOn("SoupCart/Spot");
    EXPECT_NEAR(TimeAPortion(), 3, 0.05);
    Grant("SoupCart");
    // The second grant brings the cook, who works at a third of the player's rate: together 3 /
    // (4/3) = 2.25 s, alone 9 s. The upgrade then adds a tenth to the cook's rate.
    EXPECT_NEAR(TimeAPortion(), 3 / (1 + 1. / 3), 0.05);
    StepOff();
    Game().UpgradeStat(StatType::EmployeeCookingSpeed);
    EXPECT_NEAR(TimeAPortion(), 9 / 1.1, 0.05);
}

TEST_F(FoodCartTest, AFullPileStopsItUntilItIsCollected) {
    Grant("SoupCart");
    Cart().UpdatePrice(4, 8);
    // The pile counts as full at the price of twenty portions.
    const int full = (Cart().SelectFood->Price() + 8) * 20;
    Cart().Pile().AddMoney(full);
    AddCarrots(1);
    RunFor(3);
    EXPECT_EQ(Carrots(), 1);

    StandOn("SoupCart/Pile");
    // Collecting frees the cart, and 12 s leave the cook time for the 9 s portion, whose money the
    // waiting player takes too.
    RunFor(12);
    EXPECT_EQ(Game().GetMoney(), 200 + full + Cart().SelectFood->Price() + 8);
}

TEST_F(FoodCartTest, ACustomerWaitsForTheSeatThenEatsTipsAndLeaves) {
    AddCarrots(20);
    Cart().UpdatePrice(3, 0);
    const Ref<CustomerController> first = Cart().FirstCustomer();
    StandOn("SoupCart/Spot");
    ASSERT_TRUE(RunUntil([&] { return first != Cart().FirstCustomer(); }, 12));
    const Ref<CustomerController> second = Cart().FirstCustomer();
    RunFor(20);
    EXPECT_TRUE(Testing::Near(first->Object().Position(), Find("Table/SeatA").Position(), 0.15f));
    EXPECT_EQ(second, Cart().FirstCustomer());
    // The next in line gets no order while the seat is taken.
    EXPECT_FALSE(second->HasOrder());
    EXPECT_EQ(Scenes::FindAll<CustomerController>().size(), 1 + 4u) << "one eats and the queue is full";

    ASSERT_TRUE(RunUntil([&] { return second != Cart().FirstCustomer(); }, 20));
    EXPECT_EQ(Find<MoneyPile>("Table/Tips").Money(), 4);
    EXPECT_TRUE(RunUntil([&] { return !first; }));
}

}  // namespace
