/*
 * Drives the shipped floors by script: one run buys both floors out and starts again from the
 * menu, another feeds random input.
 */
#include "FloorTest.h"
#include "engine/UI/Controls/Button.h"

namespace Pebblewick::Tinderfall {
namespace {

using namespace Engine;

TEST_F(FloorTest, BothFloorsAreBoughtFromTheirOwnEarnings) {
    Boot::Start(Boot::Game::Floor);
    Run("wait 2\ntap StartButton\nawait Restaurant01\ntap MapButton");
    // The second floor stays shut until the first one is bought out.
    EXPECT_FALSE(Find<Button>("Floor2/Go").Interactable());

    Run("tap MapPanel/Panel/Close\nplay done");
    EXPECT_EQ(TextOf("Progress/Text"), "PROGRESS 100%");
    EXPECT_FALSE(Find("Pad").IsActive());

    Run("tap MapButton\ntap Floor2/Go\nawait Restaurant02\nwait 1");
    EXPECT_EQ(Floor().GetMoney(), 1000);
    Run("play done");
    // Counts cannot be negative, so a sum of zero rules out both texts.
    EXPECT_EQ(CountLogged("pool") + CountLogged("upgrade meshes"), 0);

    // Read before StartFromMenu restarts the game, as the amount has to survive that.
    const std::int64_t money = Floor().GetMoney();
    StartFromMenu();
    EXPECT_EQ(Scenes::ActiveName(), "Restaurant02");
    EXPECT_EQ(Floor().GetMoney(), money);
    EXPECT_EQ(TextOf("Progress/Text"), "PROGRESS 100%");
}

TEST_F(FloorTest, RandomInputBreaksNothing) {
    Open({.Money = 5000, .EmployeeAmount = 2, .UnlockCount = DriveThru});
    Run("monkey 120\nplay 60");
    EXPECT_GE(Floor().GetMoney(), 0);
}

}  // namespace
}  // namespace Pebblewick::Tinderfall
