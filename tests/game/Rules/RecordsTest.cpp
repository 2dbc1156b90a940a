/*
 * Pins down how progress is stored in the preferences and read back. Some tests play, restart and
 * compare the stored text or the restored game; others plant a record first and then start the
 * map, which is when it is read. Between them they cover old names, absent fields, damaged text
 * and numbers out of range. Since players' saves depend on these forms, a changed expectation here
 * means that existing records would be read differently.
 */
#include "RulesTest.h"
#include "game/Common/SaveSystem.h"
#include "game/Interactables/MoneyPile.h"
#include "game/Unlockable/UnlockableBuyer.h"

namespace {

using namespace Engine;
using Pebblewick::Tinderfall::SaveSystem;
using RecordsTest = RulesTest;

TEST_F(RecordsTest, AreStoredInTheirFixedForms) {
    StartMap();
    Game().UpgradeStat(StatType::CookingSpeed);
    AddCarrots(7);
    Game().RestaurantDataList()["Grill"].UnlockedList[RestaurantUpgradeType::Table] = true;
    Game().PassDataItemList.push_back({2, true, false});
    Game().SetPassExp(31);
    Game().AdjustGem(12);
    Game().EquippedItemList().emplace_back(EquipmentType::Shoes, EquipmentGrade::Rare, 2);
    Game().SaveInventoryData();
    Restart();

    // The text is compared whole, so the order of the fields and the spelling of the names are
    // part of the form.
    EXPECT_EQ(Prefs::GetString("PlayerDataMap_09"),
              R"({"Hp":0,"MoveSpeed":0,"Damage":0,"Capacity":0,"CookingSpeed":1,"HarvestSpeed":0,"FishingSpeed":0})");
    // Money is the starting 200 less 150 for the upgrade. Ingredients and restaurant upgrades are
    // keyed by name, and entries that were never touched are written out too.
    EXPECT_EQ(Prefs::GetString("Map_09"),
              R"({"RestaurantID":"Map_09","Money":50,"EmployeeSpeed":0,"EmployeeCapacity":0,"EmployeeCookingSpeed":0,)"
              R"("EmployeeHarvestSpeed":0,"EmployeeFishingSpeed":0,"UnlockCount":0,"PaidAmount":0,)"
              R"("IngredientList":{"CROP_1":7,"MEAT_FACTORY":0,"FISH":0,"CROP_2":0,"MEAT_HUNT":0},)"
              R"("SideUnlockData":{"Garden":{"UnlockCount":0,"PaidAmount":0}},"RestaurantData":{"Grill":{)"
              R"("UnlockedList":{"Seat":false,"Table":true,"Terrace":false,"Food":false,"Floor":false},)"
              R"("AdvancedList":{"Seat":false,"Table":false,"Terrace":false,"Food":false,"Floor":false}}}})");
    // The list is itself JSON stored as a string, hence the escaped quotes; reading it takes a
    // second parse.
    EXPECT_EQ(
        Prefs::GetString("LevelPassData"),
        R"({"PassExp":31,"DataItemList":"[{\"Level\":2,\"isReceivedForFree\":true,\"isReceivedForPremium\":false}]"})");
    // Equipment is stored by number: 3 is Shoes and 1 is Rare. Reordering those enumerations would
    // change what saved items are.
    EXPECT_EQ(Prefs::GetString("InventoryData"),
              R"({"Gem":12,"EquippedItemList":[{"Type":3,"Grade":1,"Level":2}],"EquipmentItemList":[]})");
    EXPECT_EQ(Prefs::GetInt("Has_visited_Map_09"), 1);
    EXPECT_FALSE(Prefs::HasKey("WorldMapData"));
}

TEST_F(RecordsTest, ReadTheIngredientNamesOfOlderSaves) {
    using enum IngredientType;
    // Old names are mapped to the present ones, letter case is ignored and an unknown name such as
    // Turnip is dropped. Where two keys mean the same ingredient, position does not decide: CROP_1
    // beats the Carrot before it, and the number 3 beats the crop_2 after it.
    const std::pair<const char*, IngredientTable> cases[] = {
        {R"({"Carrot":5,"fish":2,"Turnip":9})", {{CROP_1, 5}, {FISH, 2}}},
        {R"({"MEAT":1,"Vegetable":2,"meat2":3})", {{MEAT_FACTORY, 1}, {CROP_2, 2}, {MEAT_HUNT, 3}}},
        {R"({"Carrot":5,"CROP_1":6,"3":4,"crop_2":8})", {{CROP_1, 6}, {CROP_2, 4}}},
        {"null", {}},
    };
    for (const auto& [stored, expected] : cases) {
        Prefs::SetString("Map_09", std::string(R"({"money":5,"IngredientList":)") + stored + "}");
        const SceneData record = SaveSystem::LoadData<SceneData>("Map_09").value();
        EXPECT_TRUE(record.IngredientList == expected) << stored;
        // The key was written as "money", so field names are matched without regard to case as
        // well.
        EXPECT_EQ(record.Money, 5);
    }
    Prefs::SetString("Map_09", R"({"IngredientList":{"Carrot":1500}})");
    StartMap();
    // The limit of 999 shows once the map has started with the record.
    EXPECT_EQ(Carrots(), 999);
}

TEST_F(RecordsTest, KeepTheirDefaultsForWhatIsNotStored) {
    Prefs::SetString("WorldMapData", R"({"DataItemList":{"Map_02":{"IsUnlock":true,"UnlockLevel":3}}})");
    // A list with one entry, a missing AdvancedList and a null SideUnlockData are all accepted;
    // what they leave out keeps its default.
    Prefs::SetString("Map_09", R"({"RestaurantData":{"Grill":{"UnlockedList":{"Seat":true}}},"SideUnlockData":null})");
    Prefs::SetString("InventoryData", "");
    StartMap();
    EXPECT_TRUE(Game().WorldMapDataList().At("Map_02").IsUnlock);
    EXPECT_EQ(Game().WorldMapDataList().At("Map_03").UnlockLevel, 12);
    const RestaurantData& grill = Game().RestaurantDataList().At("Grill");
    EXPECT_TRUE(grill.UnlockedList.At(RestaurantUpgradeType::Seat));
    EXPECT_FALSE(grill.AdvancedList.At(RestaurantUpgradeType::Floor));
    EXPECT_FALSE(Prefs::HasKey("InventoryData.damaged"));
}

TEST_F(RecordsTest, ADamagedOneIsSetAsideAndSparesTheOthers) {
    // Three kinds of damage: text that breaks off, a word where a number belongs, and a broken
    // list inside a sound outer record.
    const std::pair<std::string, std::string> damaged[] = {
        {"Map_09", R"({"Money":7000,"UnlockCount":)"},
        {"PlayerDataMap_09", R"({"Hp":4,"Capacity":"many"})"},
        {"LevelPassData", R"({"PassExp":50,"DataItemList":"[{"})"},
    };
    for (const auto& [key, text] : damaged) Prefs::SetString(key, text);
    Prefs::SetString("InventoryData", R"({"Gem":9})");
    StartMap();
    EXPECT_EQ(TakeError("damaged"), 3);
    EXPECT_EQ(Game().GetMoney(), 200);
    // A damaged record is dropped as a whole: the readable Hp of 4 is not kept, nor is the PassExp
    // of 50.
    EXPECT_EQ(Game().GetStatLevel(StatType::Hp), 0);
    EXPECT_EQ(Game().PassExp(), 0);
    EXPECT_EQ(Game().PlayerGem(), 9);
    Restart();
    // The original text stays under its own key, even after the defaults have been played with and
    // stored.
    for (const auto& [key, text] : damaged) EXPECT_EQ(Prefs::GetString(key + ".damaged"), text);
}

TEST_F(RecordsTest, NumbersOutOfRangeDoNoHarm) {
    Prefs::SetString("Map_09", R"({"Money":9223372036854775807,"UnlockCount":-3,"PaidAmount":5000,)"
                               R"("SideUnlockData":{"Garden":{"UnlockCount":99}}})");
    // Three of the four items have one impossible number each: the type 4, the grade -1, and the
    // level 4 at grade 0. They are reported and left out, and the valid fourth one stays.
    Prefs::SetString("InventoryData",
                     R"({"EquipmentItemList":[{"Type":4,"Grade":0,"Level":1},{"Type":0,"Grade":-1,"Level":1},)"
                     R"({"Type":0,"Grade":0,"Level":4},{"Type":1,"Grade":3,"Level":3}]})");
    StartMap();
    EXPECT_EQ(TakeError("impossible item"), 3);
    EXPECT_THAT(Game().EquipmentItemList(),
                testing::ElementsAre(EquipmentItem(EquipmentType::Outfit, EquipmentGrade::Legendary, 3)));
    // The largest 64-bit amount is cut to the limit of 99999. A side count of 99 means a finished
    // side chain, so its Pond stands.
    EXPECT_EQ(Game().GetMoney(), 99999);
    EXPECT_TRUE(Find("Pond").IsActive());
    // A count of -3 is read as no steps bought, so one purchase has to bring it to exactly 1.
    BuyNextStep();
    EXPECT_EQ(Game().UnlockCount(), 1);
}

TEST_F(RecordsTest, NegativeAmountsCountAsNothing) {
    Prefs::SetString("Map_09", R"({"Money":-9000000000,"IngredientList":{"CROP_1":-5000}})");
    Prefs::SetString("LevelPassData", R"({"PassExp":-2147483648})");
    Prefs::SetString("InventoryData", R"({"Gem":-1})");
    StartMap();
    EXPECT_THAT((std::vector<std::int64_t>{Game().GetMoney(), Carrots(), Game().PassExp(), Game().PlayerGem()}),
                testing::Each(0));
}

TEST_F(RecordsTest, ARestartRestoresTheGame) {
    StartMap();
    BuyNextStep();
    BuyNextStep();
    BuyNextStep();
    // The upgrade takes 150, which leaves 123 for a pad that asks 500. The step stays partly paid,
    // at 377.
    SetMoney(150 + 123);
    Game().UpgradeStat(StatType::Capacity);
    StandOn("Map/Pad");
    RunFor(1);
    StepOff();
    SetMoney(77);
    AddCarrots(4);

    RestartMap();
    EXPECT_EQ(Game().GetMoney(), 77);
    EXPECT_EQ(Carrots(), 4);
    EXPECT_EQ(Chef().Capacity(), 6);
    EXPECT_EQ(Game().PassExp(), 90);
    EXPECT_EQ(Game().MainPad()->Remaining(), 500 - 123);
    EXPECT_TRUE(Find("SoupCart/Cook").IsActiveInScene());
    EXPECT_FALSE(Find("Wall").IsActive());
    EXPECT_FALSE(Find("Farmhand1").IsActive());
}

TEST_F(RecordsTest, LeaveOutTheBillsOnPilesWhatIsCarriedAndBuffs) {
    StartMap();
    Find<MoneyPile>("Loose").AddMoney(7);
    Carry(3);
    const int capacity = Chef().Capacity();
    Chef().ApplyBuff(ItemType::Capacity);
    Chef().ApplyBuff(ItemType::MoveSpeed);
    // Makes sure that there is something to lose; otherwise the checks after the restart would
    // prove nothing.
    ASSERT_EQ(std::tuple(Find<MoneyPile>("Loose").Money(), Carried(), Chef().Capacity()),
              std::tuple(7, 3, capacity + 5));
    const auto kept = std::tuple(Game().GetMoney(), Carrots());

    RestartMap();
    EXPECT_EQ(Find<MoneyPile>("Loose").Money(), 0);
    EXPECT_EQ(Carried(), 0);
    EXPECT_EQ(Chef().Capacity(), capacity);
    EXPECT_FALSE(Find("SpeedBuff").IsActive());
    // What is lost is not paid out either: money and stock are the same as before.
    EXPECT_EQ(std::tuple(Game().GetMoney(), Carrots()), kept);
}

TEST_F(RecordsTest, AreSavedOnTimeOnPauseAndOnLeaving) {
    // Reads the stored record rather than the running game, which is how the moment of saving
    // becomes visible.
    const auto storedMoney = [] { return SaveSystem::LoadData<SceneData>("Map_09").value().Money; };
    StartMap();
    SetMoney(1);
    RunFor(9);
    // The timed save comes about every 10 s: after 9 s the old amount is still stored, after 10.5
    // s the new one. Pausing stores at once.
    EXPECT_EQ(storedMoney(), 200);
    RunFor(1.5);
    EXPECT_EQ(storedMoney(), 1);

    SetMoney(2);
    runtime->SetPaused(true);
    EXPECT_EQ(storedMoney(), 2);
    runtime->SetPaused(false);

    SetMoney(3);
    // Loading the map again makes it read its record, so the 3 must have been stored on leaving.
    LoadScene("Map_09");
    EXPECT_EQ(Game().GetMoney(), 3);
}

}  // namespace
