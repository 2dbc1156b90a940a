/*
 * Collects rewards from offers, the pass, the daily calendar and channel follows, and checks that
 * each pays once and when it is due. Offers report through a callback that counts grants, while
 * the other rewards are read from the money and gem balances. Double clicks, restarts, clock
 * changes and map changes are the ways tried to be paid twice or at the wrong time.
 */
#include "ScreenTest.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Controls/Slider.h"
#include "game/Managers/UIManager.h"
#include "game/UI/View/UIViewMain.h"

namespace {

using namespace Engine;

class RewardTest : public Testing::ScreenTest {
protected:
    void Offer(ItemType type) {
        // The count goes up when the offer is granted, so a test can tell a grant from a popup
        // that merely closed.
        UIManager::Instance()->UIViewMain().OpenPopupAds([this] { ++granted; }, nullptr, type);
        RunFor(0.4);
    }

    /// Opens the daily reward, taps that day's cell and tells what it paid.
    int ClaimDay(int day) {
        const int before = Game().PlayerGem();
        Tap("DailyButton");
        Tap("Content/Day" + std::to_string(day));
        Tap("DailyPopup/Panel/Close");
        // The difference is 0 when the tapped day was not due. The popup is closed again first, so
        // that calls can follow one another.
        return Game().PlayerGem() - before;
    }

    int granted = 0;
};

TEST_F(RewardTest, OnlyTheFirstSpeedOfferIsFree) {
    // The order matters. Capacity and Money come first to show that they neither are free nor use
    // up the free try, and the second MoveSpeed shows that it is gone. The closed offers grant
    // nothing, so the count ends at 1.
    for (const auto& [type, isFree] : {std::pair(ItemType::Capacity, false),
                                       {ItemType::Money, false},
                                       {ItemType::MoveSpeed, true},
                                       {ItemType::MoveSpeed, false}}) {
        Offer(type);
        EXPECT_EQ(Shows("TryOutButton"), isFree);
        EXPECT_EQ(Shows("VideoButton"), !isFree);
        EXPECT_EQ(Shows("TimeTag"), type != ItemType::Money);
        Tap(isFree ? "TryOutButton" : "OfferPopup/Panel/Close");
    }
    EXPECT_EQ(granted, 1);
}

TEST_F(RewardTest, AnOfferCostsThreeGemsOnce) {
    Game().AdjustGem(2);
    Offer(ItemType::Money);
    Tap("GemButton");
    EXPECT_TRUE(Shows("OfferPopup"));

    // The two gems held before were too few; now there are 6, enough to pay twice. Two clicks in
    // one frame must still take 3 once and leave 3.
    Game().AdjustGem(4);
    Find<Button>("GemButton").Click();
    Find<Button>("GemButton").Click();
    EXPECT_EQ(granted, 1);
    Relaunch();
    EXPECT_EQ(Game().PlayerGem(), 3);
}

TEST_F(RewardTest, OnlyAWholeVideoGrantsAnOfferAndALateAnswerFindsNobody) {
    Offer(ItemType::Money);
    Do("tap VideoButton\nwait 2\ntap AdClose\nwait 3");
    EXPECT_EQ(granted, 0);
    // The same offer stays open after the video that was cut short, so it can be tried again.
    Do("tap VideoButton\nwait 6\ntap AdClose\nwait 3");
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(Shows("OfferPopup"));

    Offer(ItemType::Money);
    Do("tap VideoButton\nwait 6");
    // Unlike a chest video, an offer belongs to whoever opened it. Its map is gone when the answer
    // arrives, so the callback must not run.
    LoadScene("Map_02");
    Do("tap AdClose\nwait 3");
    EXPECT_EQ(granted, 1);
}

TEST_F(RewardTest, EachRewardOfAReachedLevelPaysOnce) {
    // The whole first level plus half of the second gives level 1 with the bar at 0.5.
    Game().SetPassExp(Game().PassLevelExp.at(0) + Game().PassLevelExp.at(1) / 2);
    RunFor(0.2);
    EXPECT_TRUE(Shows("Stars/Star1"));
    RunFor(1);
    EXPECT_FALSE(Shows("Stars/Star6"));
    EXPECT_EQ(TextOf("PassButton/Level/Text"), "1");
    EXPECT_NEAR(Find<Slider>("PassButton/Bar").Value(), 0.5f, 0.05f);

    Tap("PassButton");
    // The free reward is tapped twice and Level2 is not reached yet. Only one free and one premium
    // payment may come of the four taps, and the amounts are read from the labels instead of being
    // fixed here.
    for (const char* reward : {"Level1/Free", "Level1/Free", "Level1/Premium", "Level2/Free"}) Tap(reward);
    EXPECT_EQ(Game().PlayerMoney(), 200 + std::stoi(TextOf("Level1/Free/Amount")));
    EXPECT_EQ(Game().PlayerGem(), std::stoi(TextOf("Level1/Premium/Amount")));
    EXPECT_EQ(Game().PassDataItemList.size(), 1u);

    Relaunch();
    Tap("PassButton");
    EXPECT_TRUE(Shows("Level1/Free/Claimed"));
    EXPECT_FALSE(Find<Button>("Level1/Premium").Interactable());
    // The list opens scrolled by one row, past the level whose rewards are claimed, so the next
    // one is at the top.
    EXPECT_NEAR(Find<UIRect>("PassPopup/Panel/Content/Well/ScrollList/Rows").AnchoredPosition().y,
                Find<UIRect>("Level1").Size().y, 1);
}

TEST_F(RewardTest, TheDailyRewardPaysOnceForEachDateAndComesRound) {
    // The days go in order, so the second cannot be claimed before the first.
    EXPECT_EQ(ClaimDay(2), 0);
    Do("clock 53400");  // ten minutes to midnight
    EXPECT_GT(ClaimDay(1), 0);
    EXPECT_TRUE(Prefs::GetString("LastRewardTime").starts_with("3/2/2026 11:50:"));
    Relaunch();
    EXPECT_EQ(ClaimDay(1) + ClaimDay(2), 0);
    // Twenty minutes on from ten to midnight is a new date. The reward goes by date and not by
    // hours passed, so day 2 pays.
    Do("clock 1200");
    EXPECT_GT(ClaimDay(2), 0);
    // Moves the clock back by more than two days, to before the last claim, which must not pay.
    Do("clock -200000");
    EXPECT_EQ(ClaimDay(3), 0);
    for (const int day : {3, 4, 5, 6, 7, 1}) {
        // Nearly seven days each time. Dates that were missed do not break the round: it goes on
        // with 3 to 7 and then starts again at 1, which clears the mark on day 7.
        Do("clock 600000");
        EXPECT_GT(ClaimDay(day), 0) << day;
    }
    EXPECT_FALSE(Find("Day7/Claimed").IsActive());

    // The last claim is stored as text in another region's date format. It must not block the next
    // reward.
    Prefs::SetString("LastRewardTime", "2026. 3. 2. 오후 1:00:00");
    EXPECT_GT(ClaimDay(2), 0);
}

TEST_F(RewardTest, AChannelPaysOnceAcrossItsThreeScreens) {
    Tap("SocialButton");
    Tap("SocialPopup/Panel/Content/Youtube/Badge");
    EXPECT_EQ(TextOf("Offer/Follow/Face/Text"), "GET\n+ 300");
    // One follow pays 300. Entering the channel and opening the options afterwards must offer no
    // second payment for it.
    Tap("Offer/Follow");
    Tap("Offer/Enter");
    Tap("ChannelPopup/Panel/Close");
    EXPECT_EQ(Prefs::GetInt("sns_follow_Youtube"), 1);

    Tap("OptionsButton");
    EXPECT_FALSE(Shows("OptionsPopup/Panel/Content/Youtube/Follow"));
    Tap("TikTok/Follow");
    // Two channels at 300 each on top of the starting 200, one followed from the social popup and
    // one from the options.
    EXPECT_EQ(Game().PlayerMoney(), 200 + 2 * 300);
}

}  // namespace
