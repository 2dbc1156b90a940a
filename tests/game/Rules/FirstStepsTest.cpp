#include <sstream>

#include "RulesTest.h"
#include "game/Buildings/FoodCart.h"
#include "game/Component/Employee/TaskHandler.h"
#include "game/Interactables/MoneyPile.h"
#include "game/Unlockable/UnlockableBuyer.h"
#include "tools/drive/Driver.h"

namespace {

using namespace Engine;

/// The opening of the real first map, played through the joystick and taps.
class FirstStepsTest : public RulesTest {
protected:
    void Run(std::string_view script) { Drive::Driver(*runtime, *clock, out).Run(script); }

    static int SpentOnSteps() {
        int spent = Game().PaidAmount();
        for (int step = 0; step < Game().UnlockCount(); ++step) spent += Game().UnlockableItems()[step].price;
        return spent;
    }

    std::ostringstream out;
};

TEST_F(FirstStepsTest, ANewPlayerGetsToStaffWhoRunTheCartAloneAndLosesNothingByQuitting) {
    Boot::Start(Boot::Game::Street);
    Run("await Map_01\nplay 10");
    EXPECT_EQ(Prefs::GetInt("story_01"), 1);
    EXPECT_GE(Game().UnlockCount(), 1);
    Run("play 80");
    EXPECT_GT(SpentOnSteps() + Game().GetMoney(), 200) << "the first bills are in";

    const auto state = [] {
        return std::tuple(Game().GetMoney(), Carrots(), Game().UnlockCount(), Game().MainPad()->Remaining());
    };
    const auto before = state();
    Restart();
    Boot::Start(Boot::Game::Street);
    Run("await Map_01");
    EXPECT_EQ(state(), before);

    for (int turns = 0; turns < 120 && !Scenes::FindFirst<TaskHandler>(); ++turns) Run("play 5");
    ASSERT_TRUE(Scenes::FindFirst<TaskHandler>());
    Run("walk Respawn");
    AddCarrots(-static_cast<int>(Carrots()));
    const FoodCart& cart = *Scenes::FindFirst<FoodCart>();
    const int earned = cart.Pile().Money() + 3 * cart.EffectivePrice();
    EXPECT_TRUE(RunUntil([&] { return cart.Pile().Money() >= earned; }, 120));
}

TEST_F(FirstStepsTest, AStatBoughtFromTheStartingMoneyDoesNotStrandThePlayer) {
    StartMap("Map_01");
    Run("tap PlayerUpgradeButton\nwait 0.5\ntap Hp/Buy\nplay 180");
    EXPECT_EQ(Game().GetStatLevel(StatType::Hp), 1);
    EXPECT_GT(SpentOnSteps() + Game().GetMoney(), 50);
}

TEST_F(FirstStepsTest, PlayingToTheEndBuysEveryChainOrSaysWhyNot) {
    StartMap();
    SetMoney(99999);
    Run("tap InventoryButton\nplay done log");  // whose lesson cannot simply be closed
    EXPECT_TRUE(Game().IsChainComplete());
    EXPECT_TRUE(Find("Pond").IsActive());
    EXPECT_THAT(out.str(), testing::HasSubstr("step 3: SoupCart for 1000"));

    Restart();
    Prefs::SetString("Map_09", R"({"Money":0})");
    StartMap();
    EXPECT_THAT([this] { Run("play done"); },
                testing::ThrowsMessage<Drive::Failure>(testing::HasSubstr("0 of 4 main steps")));
}

}  // namespace
