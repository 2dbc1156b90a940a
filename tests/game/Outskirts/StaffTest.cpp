/*
 * Lets a full staff gather without the player, then has the player wake the one who falls asleep
 * by walking to it.
 */
#include "OutskirtsTest.h"
#include "game/Controllers/EmployeeController.h"
#include "game/Managers/EmployeeManager.h"
#include "tools/drive/Walker.h"

namespace {

using StaffTest = OutskirtsTest;

TEST_F(StaffTest, StaffGatherEverythingWithoutThePlayerUntilOneDozesOffAndIsWoken) {
    BuyUpTo(AllStaff);
    RunFor(119);
    for (const auto type : {IngredientType::FISH, IngredientType::MEAT_FACTORY, IngredientType::MEAT_HUNT})
        EXPECT_GE(Stock(type), 6) << Engine::EnumName(type);

    // Stock is checked at 119 s, and by 121 s somebody must be asleep.
    RunFor(2);
    const auto sleeper = EmployeeManager::Instance()->SleepEmployee();
    ASSERT_TRUE(sleeper && sleeper->IsSleeping());
    Drive::WalkTo(driver, sleeper->Object());
    EXPECT_TRUE(RunUntil([&] { return !sleeper->IsSleeping(); }, 2));
}

}  // namespace
