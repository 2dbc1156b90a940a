/*
 * Tests how steps are bought on pads and how the player is led to them. Standing on a pad drains
 * money in small payments until the step is paid; the main pad then moves on to the next step,
 * while a side pad also waits until the main chain has reached its price. The bare map's main
 * steps cost 100, 450, 1000 and 500, its side steps 400 and 600, and most of the numbers below
 * follow from these.
 */
#include "RulesTest.h"
#include "engine/Render/FollowCamera.h"
#include "engine/UI/Label.h"
#include "game/Unlockable/SideUnlockableBuyer.h"
#include "game/Unlockable/UnlockableBuyer.h"

namespace {

using namespace Engine;
using testing::HasSubstr;

class UnlockTest : public RulesTest {
protected:
    void SetUp() override { StartMap(); }
    static std::string Line() { return Find<Label>("TutorialText").Text(); }
};

TEST_F(UnlockTest, APadTakesExactlyThePriceInStepsOfThreePercent) {
    std::vector<std::int64_t> payments;
    Game().OnChangeMoney.Subscribe(this, [&, last = Game().GetMoney()](const std::string&) mutable {
        // The exchange returns the amount before this change and stores the present one, so each
        // entry is what a single payment took.
        payments.push_back(std::exchange(last, Game().GetMoney()) - Game().GetMoney());
    });
    StandOn("Map/Pad");
    RunFor(3);
    // Three percent of 100 is 3. After 33 payments 99 are paid, and the last one takes the 1 that
    // is left.
    std::vector<std::int64_t> expected(33, 3);
    expected.push_back(1);
    EXPECT_EQ(payments, expected);
    EXPECT_EQ(Game().UnlockCount(), 1);
    EXPECT_EQ(Game().PaidAmount(), 0);
    EXPECT_TRUE(Find("SoupCart").IsActive());
    // The pad now stands where the second step will be built.
    EXPECT_TRUE(Testing::Near(Find("Map/Pad").Position(), Find("Wall").Position()));
}

TEST_F(UnlockTest, APadThatRanThePlayerDryWaitsForANewVisit) {
    SetMoney(10);
    StandOn("Map/Pad");
    RunFor(1);
    EXPECT_EQ(Game().GetMoney(), 0);
    EXPECT_EQ(Find<Label>("Pad/Plate/Cost/Price").Text(), "90");
    // New money does not restart a pad that ran dry while the player stays on it. After leaving
    // and returning it takes the missing 90, and 500 becomes 410.
    SetMoney(500);
    RunFor(1);
    EXPECT_EQ(Game().PaidAmount(), 10);
    StepOff();
    StandOn("Map/Pad");
    RunFor(2);
    EXPECT_EQ(Game().GetMoney(), 410);
}

TEST_F(UnlockTest, TheChainRunsToItsEnd) {
    // Before the first purchase this is 0, although the next step has a price.
    EXPECT_EQ(Game().MostExpensiveUnlockPriceEverIncludingNext(), 0);
    BuyNextStep();
    EXPECT_EQ(Game().MostExpensiveUnlockPriceEver(), 100);
    EXPECT_EQ(Game().MostExpensiveUnlockPriceEverIncludingNext(), 450);
    EXPECT_TRUE(Find("Map/Pad/Plate/Icon/BuildingIcon").IsActive());

    BuyNextStep();
    EXPECT_TRUE(Find("Map/Pad/Plate/Icon/EmployeeIcon").IsActive()) << "the cart's second step is its cook";
    // The camera shows the pad's new place for about a second and then returns to the player.
    EXPECT_EQ(FollowCamera::Live()->Follow(), &Find("Map/Pad"));
    RunFor(1.1);
    EXPECT_EQ(FollowCamera::Live()->Follow(), &Chef().Object());

    BuyNextStep();
    BuyNextStep();
    EXPECT_FALSE(Find("Map/Pad").IsActive());
    // The dearest step counts, not the latest, which cost 500.
    EXPECT_EQ(Game().MostExpensiveUnlockPriceEverIncludingNext(), 1000);
    SetMoney(400);
    RunFor(1.1);
    EXPECT_EQ(Game().CurrentTutorialArrowTarget, &Find("SidePad"));
}

TEST_F(UnlockTest, ASideStepWaitsForAMainStepAsDearAndKeepsItsProgress) {
    BuyNextStep();
    // The side step costs 400. One main step of 100 is not enough to show it, even though the next
    // costs 450; buying that one is.
    EXPECT_FALSE(Find("SidePad").IsActive());
    BuyNextStep();
    ASSERT_TRUE(Find("SidePad/Plate/Icon/MoneyIcon").IsActiveInScene());
    SetMoney(101);
    StandOn("SidePad");
    RunFor(1);

    RestartMap();
    // Of 400, 101 were paid before the restart.
    EXPECT_EQ(Find<SideUnlockableBuyer>("SidePad").Remaining(), 299);
    SetMoney(2000);
    StandOn("SidePad");
    RunFor(2);
    // Payments are 12 each, three percent of 400. Of the 299, 24 payments take 288 and the last
    // takes 11.
    EXPECT_EQ(Game().GetMoney(), 1701) << "the last step takes only what is left";
    EXPECT_EQ(Game().PassExp(), 91);
    // The next side step costs 600, above the 450 reached so far; the main step for 1000 brings
    // the pad back.
    EXPECT_FALSE(Find("SidePad").IsActive());
    StepOff();
    BuyNextStep();
    EXPECT_TRUE(Find("SidePad").IsActive());

    RestartMap();
    EXPECT_TRUE(Find("Statue").IsActive());
    EXPECT_EQ(Find<SideUnlockableBuyer>("SidePad").Remaining(), 600);
}

TEST_F(UnlockTest, TheLineAndTheArrowLeadFromPadToLessonToPad) {
    EXPECT_THAT(Line(), HasSubstr("Follow the arrow"));
    EXPECT_EQ(Game().CurrentTutorialArrowTarget, &Find("Map/Pad"));
    EXPECT_TRUE(Find("NextArrow").IsActive());
    EXPECT_EQ(Find<Label>("Sign/Distance").Text(), "8m");
    EXPECT_NEAR(HeadingOf(Find("Pivot").Forward()), HeadingOf(Find("Map/Pad").Position()), 0.1f);

    SetMoney(5000);
    StandOn("Map/Pad");
    RunFor(3);
    EXPECT_THAT(Line(), HasSubstr("cook")) << "a lesson comes first, although the next step is affordable";
    EXPECT_EQ(Game().CurrentTutorialArrowTarget, &Find("SoupCart/Spot"));

    StandOn("SoupCart/Spot");
    Step(2);
    EXPECT_FALSE(Find("Pivot").IsActive());
    Carry(1);
    Step();
    EXPECT_TRUE(Find("Sign/StorageIcon").IsActiveInScene());

    // A change in money, and a second to act on it, ends the lesson and turns the line back to the
    // pad.
    Game().AdjustMoney(1);
    RunFor(1.1);
    EXPECT_THAT(Line(), HasSubstr("Follow the arrow"));
    Game().OnClickShowNextUnlockable();
    Game().RefreshTutorial(false);
    EXPECT_FALSE(Find("NextArrow").IsActive());
}

}  // namespace
