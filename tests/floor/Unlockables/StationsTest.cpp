/*
 * Runs the stations of Restaurant01 from a chosen purchase step with set stock, and checks what
 * guests, workers and cars do with it. A test opens the record, fills stacks or piles with pool
 * objects, lets game time pass by script or RunUntil, and then compares the goods with the money
 * made. Open has to come first, because Stock and Spawn look up objects of the running scene.
 */
#include "../FloorTest.h"
#include "engine/Core/Time.h"
#include "floor/Scripts/Controllers/CarController.h"
#include "floor/Scripts/Core/PoolManagerEx.h"
#include "floor/Scripts/Core/WobblingStackEx.h"
#include "floor/Scripts/Interactables/ObjectPile.h"
#include "floor/Scripts/Interactables/ObjectStack.h"
#include "floor/Scripts/Unlockables/Seating.h"
#include "game/Controllers/CustomerController.h"
#include "game/Interactables/MoneyPile.h"

namespace Pebblewick::Tinderfall {
namespace {

using namespace Engine;

class StationsTest : public FloorTest {
protected:
    static Object& Spawn(std::string_view pool) { return *PoolManagerEx::Instance()->SpawnObject(pool); }

    // Adds to what the stack already holds, so the Count of the returned stack can exceed count.
    static ObjectStack& Stock(std::string_view path, std::string_view pool, int count) {
        ObjectStack& stack = Find<ObjectStack>(path);
        for (int i = 0; i < count; ++i) stack.AddToStack(Spawn(pool));
        return stack;
    }
};

TEST_F(StationsTest, AServedGuestWaitsForACleanTableThenEatsAndLeaves) {
    Open({.UnlockCount = Counter});
    const ObjectStack& food = Stock("Counter/Stack", "Food", 8);
    ObjectPile& trash = Find<ObjectPile>("Table1/Top");
    const Seating& table = Find<Seating>("Table1");
    // One piece of trash keeps the table from being used, so the guest is served but cannot sit
    // down.
    trash.AddObject(Spawn("Trash"));
    Run("wait 45");
    EXPECT_EQ(food.Count(), 8) << "nobody works the counter";
    const auto guests = Scenes::FindAll<CustomerController>();
    ASSERT_EQ(guests.size(), 10u);

    const int order = guests[0]->OrderCount();
    EXPECT_EQ(TextOf("FoodOrder/Amount"), std::to_string(order));
    Run("walk Counter/Spot\nwait 10");
    EXPECT_EQ(TextOf("FoodOrder/Amount"), "NO SEAT!");
    EXPECT_TRUE(Find("FoodOrder").IsActive());
    EXPECT_EQ(food.Count(), 8 - order);
    // Food sells at 8 apiece. The sum covers money still in the pile as well as money already
    // picked up.
    EXPECT_EQ(Find<MoneyPile>("Counter/Takings").Money() + Floor().GetMoney(), 8 * order);

    trash.RemoveObject();
    ASSERT_TRUE(RunUntil([&] { return table.IsSemiFull(); }, 2));
    EXPECT_FALSE(Find("FoodOrder").IsActive());
    ASSERT_TRUE(RunUntil([&] { return guests[1]->HasOrder(); }));
    // Both orders are read before the guests leave, as their references turn empty then. One
    // portion leaves one piece of trash.
    const int portions = order + guests[1]->OrderCount();
    ASSERT_TRUE(RunUntil([&] { return !guests[0] && !guests[1]; }, 60));
    EXPECT_EQ(trash.Count(), portions);
    EXPECT_FALSE(table.IsEmpty());
}

TEST_F(StationsTest, ProfitRaisesTheVeryNextSale) {
    Open({.UnlockCount = Counter});
    Floor().PurchaseUpgrade(Upgrade::Profit);
    // With a single portion in stock the takings stop at one sale.
    Stock("Counter/Stack", "Food", 1);
    Run("walk Counter/Spot");
    const MoneyPile& takings = Find<MoneyPile>("Counter/Takings");
    ASSERT_TRUE(RunUntil([&] { return takings.Money() > 0; }, 30));
    EXPECT_EQ(takings.Money(), 10) << "8 and a quarter more";
}

TEST_F(StationsTest, WorkersAreNotLeftHoldingFoodWhileTheTablesAreDirty) {
    Open({.EmployeeAmount = 2, .UnlockCount = Helper});
    // Leaves two free places on the counter for the nine portions below, so workers could get
    // stuck with the rest.
    const ObjectStack& food = Stock("Counter/Stack", "Food", Find<ObjectStack>("Counter/Stack").MaxStack - 2);
    for (int i = 0; i < 9; ++i) Floor().FoodPiles.at(0)->AddObject(Spawn("Food"));
    RunFor(12);
    EXPECT_TRUE(food.IsFull());
    const auto loads = Scenes::FindAll<WobblingStackEx>();
    const auto carried = [&loads] { return loads.at(0)->Height() + loads.at(1)->Height() + loads.at(2)->Height(); };
    EXPECT_EQ(carried(), 0);

    ObjectPile& trash = Find<ObjectPile>("Table1/Top");
    for (int i = 0; i < 10; ++i) trash.AddObject(Spawn("Trash"));
    ASSERT_TRUE(RunUntil([&] { return carried() == 9; }, 20));
    // Adding the carried load shows that the trash was put away and not just picked up.
    EXPECT_TRUE(RunUntil([&] { return trash.Count() + carried() == 0; }, 40));
}

TEST_F(StationsTest, FourItemsMakeAPackageAndAPartBoxWaits) {
    Open({.UnlockCount = Packing});
    Find("Helper").SetActive(false);
    Stock("Packing/Stack", "Food", 7);
    Run("walk Packing/Spot\nwait 13");
    EXPECT_EQ(Floor().PackagePile->Count(), 1);
    // 7 = 4 + 3: one package is done and three slots of the next box are filled, so one more item
    // completes it.
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(Find("Packing/Box").Child(slot).IsActive(), slot < 3);

    Stock("Packing/Stack", "Food", 1);
    RunFor(3);
    EXPECT_EQ(Floor().PackagePile->Count(), 2);
}

TEST_F(StationsTest, CarsOrderOnlyAtTheWindowAlsoWhenTheQueueMovesUpAheadOfThem) {
    Open({.UnlockCount = HatchClerk});
    Find("Helper").SetActive(false);
    const Vec3 window = Find("Lane/Queue").Child(0).Position();
    const ObjectStack& packages = Find<ObjectStack>("DriveThru/Stack");
    int sold = 0;
    Ref<CarController> first;
    for (const double end = Time::Now() + 40; Time::Now() < end; Step(5)) {
        // Restocks one package at a time, so sold counts the packages put out; any left over are
        // taken off after the loop.
        if (packages.Count() == 0) sold += Stock("DriveThru/Stack", "Package", 1).Count();
        for (const auto& car : Scenes::FindAll<CarController>()) {
            // Remembers a car met after the first restock, to see later that it is gone.
            if (sold == 1) first = first ? first : car;
            if (car->OrderCount() > 0) ASSERT_TRUE(Testing::Near(car->Object().Position(), window));
        }
    }
    sold -= packages.Count();
    EXPECT_GT(sold, 15);
    EXPECT_EQ(Find<MoneyPile>("DriveThru/Takings").Money(), 45 * sold);
    EXPECT_FALSE(first) << "it has driven off";
}

}  // namespace
}  // namespace Pebblewick::Tinderfall
