/*
 * Plays the opening through scripts and checks that a player gets ahead. Run hands each script to
 * a new driver, which logs to the stream the fixture keeps. Progress is measured as money in hand
 * plus what the steps have cost, so that buying a step does not look like a loss.
 */
#include <sstream>

#include "RulesTest.h"
#include "game/Buildings/FoodCart.h"
#include "game/Component/Employee/TaskHandler.h"
#include "game/Component/Stack/GatheredStack.h"
#include "game/Controllers/PlayerController.h"
#include "game/Interactables/MoneyPile.h"
#include "game/Managers/IngredientManager.h"
#include "game/Unlockable/UnlockableBuyer.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Walker.h"

namespace {

using namespace Engine;

/// The opening of the real first map, played through the joystick and taps.
class FirstStepsTest : public RulesTest {
protected:
    void Run(std::string_view script) { Drive::Driver(*runtime, *clock, out).Run(script); }

    // Adds what the open step has received to the prices of those already bought. Paying moves
    // money into this sum: 170 in hand and 30 paid still make 200, and a higher total means
    // income.
    static int SpentOnSteps() {
        int spent = Game().PaidAmount();
        for (int step = 0; step < Game().UnlockCount(); ++step) spent += Game().UnlockableItems()[step].price;
        return spent;
    }

    std::ostringstream out;
};

TEST_F(FirstStepsTest, ANewPlayerGetsToStaffWhoRunTheCartAloneAndLosesNothingByQuitting) {
    // StartMap would mark the story as told; here playing has to set that flag.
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
    // With the player parked and the storage emptied, three more portions depend on the staff.
    // Bills already on the pile are part of the goal, so they cannot meet it.
    AddCarrots(-static_cast<int>(Carrots()));
    const FoodCart& cart = *Scenes::FindFirst<FoodCart>();
    const int earned = cart.Pile().Money() + 3 * cart.EffectivePrice();
    EXPECT_TRUE(RunUntil([&] { return cart.Pile().Money() >= earned; }, 120));
}

TEST_F(FirstStepsTest, TheArrowAloneLeadsToTheFirstBills) {
    StartMap("Map_01");
    Drive::Driver driver(*runtime, *clock, out);
    const auto follow = [&](Object* target, float seconds) {
        ASSERT_TRUE(target) << "no arrow after step " << Game().UnlockCount();
        Drive::WalkTo(driver, *target);
        RunFor(seconds);
    };
    // Asked anew before each walk, because the arrow moves on with the player's progress.
    const auto target = [] { return Game().CurrentTutorialArrowTarget.Get(); };

    follow(target(), 2);
    ASSERT_EQ(Game().UnlockCount(), 1) << "the field, and not the shed beside its pad";
    follow(target(), 6);
    // The carrot lands somewhere about its hole, and the line says to pick it up.
    for (const char* hole : {"Hole2", "Hole7", "Hole4", "Hole8", "Hole6"}) {
        // Once something is carried, the remaining holes are passed over.
        if (Game().Player()->GatheredStack().Count() == 0) follow(&Find(std::string("Field1/") + hole), 3);
    }
    ASSERT_GT(Game().Player()->GatheredStack().Count(), 0) << "only a load turns the arrow to the storage";
    follow(IngredientManager::Instance()->StorageTransform(), 3);
    ASSERT_EQ(Game().UnlockCount(), 2);
    ASSERT_GT(Carrots(), 0);
    follow(target(), 3);
    follow(target(), 15);
    Run("walk SoupCart/Pile\nwait 2");
    EXPECT_GT(SpentOnSteps() + Game().GetMoney(), 200);
    EXPECT_EQ(target(), &Game().MainPad()->Object()) << "the first bills pay for the next step";
}

TEST_F(FirstStepsTest, AStatBoughtFromTheStartingMoneyDoesNotStrandThePlayer) {
    StartMap("Map_01");
    Run("tap PlayerUpgradeButton\nwait 0.5\ntap Hp/Buy\nplay 180");
    EXPECT_EQ(Game().GetStatLevel(StatType::Hp), 1);
    // The stat's price is in neither part of the sum. RecordsTest shows a first upgrade taking 200
    // down to 50, so a total above 50 needs new income.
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
    // Written after Restart, which stores the running game and would replace this record.
    Prefs::SetString("Map_09", R"({"Money":0})");
    StartMap();
    EXPECT_THAT([this] { Run("play done"); },
                testing::ThrowsMessage<Drive::Failure>(testing::HasSubstr("0 of 4 main steps")));
}

}  // namespace
