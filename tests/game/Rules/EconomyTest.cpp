/*
 * Checks the rules of money, stock, prices, pass levels, money piles and pools. Formatting and
 * equipment are tested as plain values, while the rest starts a map first and works on its
 * managers and scene objects. The expected sums build on the 200 coins that the player starts
 * with.
 */
#include "RulesTest.h"
#include "game/Interactables/MoneyPile.h"

namespace {

using namespace Engine;
using EconomyTest = RulesTest;

TEST(MoneyText, IsShort) {
    // Amounts from a thousand up keep three significant digits and drop trailing zeros. So 1234
    // gives 1.23k, while 1999 rounds to 2.00 and is shown as 2k.
    const std::pair<std::int64_t, const char*> cases[] = {
        {-5000, "-5000"}, {999, "999"},      {1000, "1k"},       {1234, "1.23k"},         {1999, "2k"},
        {99999, "100k"},  {2500000, "2.5m"}, {7000000000, "7b"}, {1500000000000, "1.5t"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(GameManager::GetFormattedMoney(amount), text);
}

TEST(Equipment, MergesUpTheRanksAndDoublesInPrice) {
    EquipmentItem item(EquipmentType::Hat, EquipmentGrade::Common, 1);
    EXPECT_FALSE(item.CanMerge({EquipmentType::Hat, EquipmentGrade::Common, 2}));
    EXPECT_FALSE(item.CanMerge({EquipmentType::Shoes, EquipmentGrade::Common, 1}));
    std::vector<int> prices{item.GetSellPrice()};
    // Merging must become impossible at the top rank, or this loop would not end. The eleven
    // merges from Common 1 to Legendary 3 each double the price, from 1 to 2048.
    while (item.CanMerge(item)) {
        item.Merge();
        prices.push_back(item.GetSellPrice());
    }
    EXPECT_EQ(item, EquipmentItem(EquipmentType::Hat, EquipmentGrade::Legendary, 3));
    EXPECT_THAT(prices, testing::ElementsAre(1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048));
}

TEST_F(EconomyTest, MoneyAndStockHaveACapButNoFloor) {
    StartMap();
    std::string shown;
    Game().OnChangeMoney.Subscribe(this, [&](const std::string& text) { shown = text; });
    // 200 - 300 = -100: debt is allowed, and listeners are told of it.
    Game().AdjustMoney(-300);
    EXPECT_EQ(shown, "-100");
    Game().AdjustMoney(INT32_MAX);
    EXPECT_EQ(Game().GetMoney(), 99999);

    AddCarrots(997);
    // 997 + 5 would be 1002, so the cap of 999 takes effect.
    AddCarrots(5);
    EXPECT_EQ(Game().IngredientList().At(IngredientType::CROP_1), 999);
}

TEST_F(EconomyTest, StatLevelsGrowDearer) {
    StartMap();
    std::vector<int> paid;
    for (int level = 0; level < 10; ++level) {
        // Money is set back each time, so the difference is the price of that one level.
        SetMoney(5000);
        Game().UpgradeStat(StatType::EmployeeSpeed);
        paid.push_back(5000 - static_cast<int>(Game().GetMoney()));
    }
    EXPECT_THAT(paid, testing::ElementsAre(150, 200, 250, 350, 450, 550, 700, 950, 1200, 1600));
    for (const StatType stat : EnumValues<StatType>()) {
        EXPECT_EQ(Game().GetStatLevel(stat), stat == StatType::EmployeeSpeed ? 10 : 0);
    }
}

TEST_F(EconomyTest, PassLevelsFollowTheExperienceAndOpenMaps) {
    StartMap();
    // Level 2 begins at 30 and takes 30 more, so 35 is 5/30 of the way and 60 is the start of
    // level 3. Past the last level the bar stays full, and a return to 0 takes the level down
    // again.
    const std::tuple<int, int, float> cases[] = {{9, 0, 0.9f}, {35, 2, 5.f / 30}, {60, 3, 0}, {500, 6, 1}, {0, 0, 0}};
    for (const auto& [experience, level, progress] : cases) {
        Game().SetPassExp(experience);
        EXPECT_EQ(Game().PassLevel(), level);
        EXPECT_FLOAT_EQ(Game().CurrentExp(), progress);
    }
    BuyNextStep();
    EXPECT_FALSE(Game().WorldMapDataList().At("Map_02").IsUnlock);
    BuyNextStep();
    EXPECT_TRUE(Game().WorldMapDataList().At("Map_02").IsUnlock);
    EXPECT_FALSE(Game().WorldMapDataList().At("Map_03").IsUnlock);
}

TEST_F(EconomyTest, APileHidesWhatItCannotShowAndPaysAllOfItEvenToAPasserBy) {
    StartMap();
    MoneyPile& pile = Find<MoneyPile>("Loose");
    pile.SetMaxMoney(70);
    pile.AddMoney(69);
    EXPECT_FALSE(pile.IsFullMoney());
    // Without an argument one coin is added, which makes 70, while the pile shows no more than 60
    // bills.
    pile.AddMoney();
    EXPECT_TRUE(pile.IsFullMoney());
    EXPECT_EQ(pile.Count(), 60);

    StandOn("Loose");
    ASSERT_TRUE(RunUntil([] { return Game().GetMoney() > 200; }));
    // The ten coins that have no bill of their own are paid at the start, so the first payment
    // already lifts 200 past 210. The rest follows even after the player has stepped off.
    EXPECT_THAT(Game().GetMoney(), testing::AllOf(testing::Gt(210), testing::Lt(220)));
    StepOff();
    RunFor(2);
    EXPECT_EQ(Game().GetMoney(), 270);
    for (const Object* bill : Find("Bill Container").Children()) EXPECT_FALSE(bill->IsActive());

    StandOn("Loose");
    Step(3);
    // The player is still standing on the emptied pile, so the new coin is paid at once.
    pile.AddMoney();
    EXPECT_EQ(Game().GetMoney(), 271);
}

TEST_F(EconomyTest, APoolLendsWhatWasGivenBackOnce) {
    StartMap();
    GatheredStackItem& first = NewCarrot();
    PoolManager::Instance()->Despawn(first);
    // The second return must not be recorded. Otherwise the pool would lend the same object to two
    // owners, and the second new carrot below would be the first one again.
    PoolManager::Instance()->Despawn(first);
    EXPECT_EQ(&NewCarrot(), &first);
    EXPECT_NE(&NewCarrot(), &first);
    EXPECT_THROW(PoolManager::Instance()->Despawn(Find("Wall")), std::out_of_range);
}

}  // namespace
