/*
 * Opens popups by their buttons, or directly where no button is wanted, and checks how they close,
 * where they sit and what they sell. Taps go through the same input path as a player's, so a
 * control that is covered or hidden makes the driver throw, and several tests expect just that.
 * The later tests cover travel between maps, the restaurant's furnishing and random play that must
 * never drive a balance below zero.
 */
#include "ScreenTest.h"
#include "engine/Core/Text.h"
#include "engine/Platform/Screen.h"
#include "engine/UI/Controls/Button.h"
#include "game/Buildings/Restaurant.h"
#include "game/UI/Popup/UIPopupReputation.h"
#include "game/UI/Popup/UIPopupRestaurant.h"
#include "services/Ads/HouseAd.h"

namespace {

using namespace Engine;

using PopupTest = Testing::ScreenTest;

TEST_F(PopupTest, TheCrossTheBackdropAndTheBackKeyAllClose) {
    // The point (10, 640) lies near the left edge at half height, on the backdrop beside the
    // panel.
    for (const char* way : {"tap DailyPopup/Panel/Close", "tap 10 640", "key escape"}) {
        Tap("DailyButton");
        // Without this stop, a popup that never opened would pass the check for being closed.
        ASSERT_TRUE(Shows("DailyPopup"));
        Do(way);
        RunFor(0.2);
        EXPECT_FALSE(Shows("DailyPopup")) << way;
    }
}

TEST_F(PopupTest, TheBackKeyDoesNotReachAPopupUnderAnAd) {
    Tap("DailyButton");
    const Ref<Services::HouseAd> ad = Services::HouseAd::Create(Services::AdFormat::Interstitial);
    // The ad lies on top and takes the first press, which closes it and empties the reference. The
    // popup gets the second.
    Do("key escape\nwait 0.2");
    EXPECT_FALSE(ad);
    EXPECT_TRUE(Shows("DailyPopup"));
    Do("key escape\nwait 0.2");
    EXPECT_FALSE(Shows("DailyPopup"));
}

TEST_F(PopupTest, OpeningStopsARunningCloseAndADelayHoldsBackOnlyTheBackdrop) {
    Scenes::Add(R"([{"template": "UI/Kit/Screen", "Canvas": {"order": 5}, "children": [
        {"name": "Slow", "template": "UI/Popups/Frame", "UIPopupBase": {"popupTransform": "./Panel", "background": "./Dim",
         "playOpenAnimation": false, "isClosableAfterDelay": true}}]}])");
    auto& popup = Find<UIPopupBase>("Slow");
    popup.Open();
    popup.Close();
    // Three frames let the closing animation begin. Opening again has to stop it, or it would go
    // on shrinking the panel and hide it later.
    Step(3);
    popup.Open();
    // This popup has no opening animation, so the panel must be back at full size in the same
    // frame.
    EXPECT_EQ(Find("Slow/Panel").LocalScale(), Vec3(1));
    // A second after opening, the backdrop still ignores a tap. After another 1.2 the same tap
    // closes the popup.
    Do("wait 1\ntap 10 640\nwait 1.2");
    EXPECT_TRUE(Shows("Slow"));
    Do("tap 10 640\nwait 0.2");
    EXPECT_FALSE(Shows("Slow"));
}

TEST_F(PopupTest, EveryPanelClearsTheBarAndTheBannerOnEveryScreen) {
    // Corner 0 is the lower left and corner 2 the upper right. The comparisons are strict, so
    // rectangles that merely share an edge do not overlap.
    const auto overlap = [](std::string_view one, std::string_view other) {
        const auto a = Find<UIRect>(one).WorldCorners();
        const auto b = Find<UIRect>(other).WorldCorners();
        return a[0].x < b[2].x && b[0].x < a[2].x && a[0].y < b[2].y && b[0].y < a[2].y;
    };
    const char* const popups[] = {"PlayerUpgradePopup", "EmployeeUpgradePopup", "InventoryPopup", "OptionsPopup",
                                  "WorldMapPopup",      "DailyPopup",           "SocialPopup",    "ChannelPopup",
                                  "PassPopup",          "OfferPopup",           "StoryPopup"};
    // A base screen, a tall one without and with a notch, and a wide tablet shape. They move the
    // bar and the panel in different ways, so a fit on one proves little about the others.
    for (const auto& [size, notch] :
         {std::pair(PixelSize{720, 1280}, 0), {{1080, 2400}, 0}, {{1080, 2400}, 120}, {{1536, 2048}, 0}}) {
        Screen::SetDisplaySize(size);
        Screen::SetCoveredEdges(0, 0, 0, notch);
        Step(2);
        for (const std::string name : popups) {
            SCOPED_TRACE(name + Text::Format(" at {0}x{1}, notch {2}", size.width, size.height, notch));
            auto& popup = Find<UIPopupBase>(name);
            popup.Open();
            // Lets the opening animation end, since a panel still growing would report corners
            // that are too small.
            RunFor(0.5);
            const auto corners = Find<UIRect>(name + "/Panel").WorldCorners();
            EXPECT_GE(corners[0].x, 0);
            EXPECT_LE(corners[2].x, static_cast<float>(size.width));
            // The title and the cross, which the story has not, stand out above the panel.
            for (const char* part : {"/Panel", "/Panel/Title", "/Panel/Close"}) {
                if (!Scenes::FindObject(name + part, Search::IncludeInactive)) continue;
                for (const char* bar : {"Strip", "TopBar/PassButton", "TopBar/Money", "TopBar/Gems"}) {
                    EXPECT_FALSE(overlap(name + part, bar)) << part << " covers " << bar;
                }
            }
            popup.Close();
            RunFor(0.5);
        }
    }
}

TEST_F(PopupTest, AStatIsSoldOnlyWhileItIsAffordableAndBelowItsTop) {
    // 150 is exactly the price of the first level, so the purchase leaves 0. Other stats then show
    // their price in a colour other than white, and the red dot goes out.
    SetMoney(150);
    EXPECT_TRUE(Shows("PlayerUpgradeButton/RedDot"));
    Tap("PlayerUpgradeButton");
    Tap("MoveSpeed/Buy");
    EXPECT_EQ(Game().PlayerMoney(), 0);
    EXPECT_EQ(TextOf("MoveSpeed/Level/Number"), "1");
    EXPECT_NE(Find<Label>("Capacity/Buy/Face/Text").Color(), Colors::White);
    EXPECT_FALSE(Shows("PlayerUpgradeButton/RedDot"));

    SetMoney(99999);
    // Ten upgrades are enough to reach the top, after which the button shows "Max" whatever money
    // is left.
    for (int i = 0; i < 10; ++i) Game().UpgradeStat(StatType::Hp);
    EXPECT_EQ(TextOf("Hp/Buy/Face/Text"), "Max");
    EXPECT_FALSE(Find<Button>("Hp/Buy").Interactable());

    // As when a pad drains the money under the open popup.
    SetMoney(149);
    Tap("Damage/Buy");
    EXPECT_EQ(Game().PlayerMoney(), 149);
    EXPECT_FALSE(Find<Button>("Damage/Buy").Interactable());

    Relaunch();
    // A player stat has been bought, so after the restart the pointer marks the employee button
    // instead.
    EXPECT_FALSE(Shows("PlayerUpgradeButton/Pointer"));
    EXPECT_TRUE(Shows("EmployeeUpgradeButton/Pointer"));
}

TEST_F(PopupTest, TheStoryComesBackUntilItsLastCutHasBeenSeen) {
    Prefs::DeleteKey("story_01");
    Relaunch();
    RunFor(0.4);
    Tap("Content/Next");
    // Leaves after the first step, before the last cut. The story must therefore play again on the
    // next launch.
    Do("key escape");
    Relaunch();
    RunFor(0.4);
    const std::string first = TextOf("Content/Story");
    Tap("Content/Next");
    EXPECT_NE(TextOf("Content/Story"), first);
    Tap("Content/Next");
    EXPECT_EQ(TextOf("Next/Face/Text"), "Close");
    // The story counts as seen once its last cut is on show, before the closing tap.
    EXPECT_EQ(Prefs::GetInt("story_01"), 1);
    Tap("Content/Next");
    EXPECT_FALSE(Shows("StoryPopup"));
}

TEST_F(PopupTest, TravelOpensWithThePassAndLosesNothing) {
    // Map_02 is still locked, so the command fails, but it leaves the world map open for the
    // checks that follow.
    EXPECT_THROW(Do("travel Map_02"), Drive::Failure);
    EXPECT_EQ(TextOf("Map_02/Needs/Text"), "6");
    EXPECT_TRUE(Shows("Map_01/Marker"));
    EXPECT_TRUE(Shows("Map_04/Soon"));
    // Tapping the map the player is already on goes nowhere and leaves the popup open.
    Tap("Places/Map_01");
    EXPECT_TRUE(Shows("WorldMapPopup"));
    Tap("WorldMapPopup/Panel/Close");
    EXPECT_FALSE(Shows("MapButton/RedDot"));

    while (Game().PassLevel() < 6) Game().SetPassExp(Game().PassExp() + 10);
    Game().CheckUnlockNextMap();
    SetMoney(4321);
    EXPECT_TRUE(Shows("MapButton/RedDot"));
    Do("travel Map_02");
    EXPECT_EQ(Prefs::GetString("LastMapName"), "Map_02");
    Do("wait 0.1\ntravel Map_01\nwait 0.1");
    // The money has to survive two scene changes, and having visited the new map clears the dot.
    EXPECT_EQ(Game().PlayerMoney(), 4321);
    EXPECT_FALSE(Shows("MapButton/RedDot"));
}

TEST_F(PopupTest, TheRestaurantPopupFurnishesTheCurrentRestaurant) {
    EXPECT_FALSE(Shows("RestaurantButton"));
    // Without a current restaurant there is nothing to furnish, so Open has to leave the popup
    // closed.
    Find<UIPopupRestaurant>("RestaurantPopup").Open();
    EXPECT_FALSE(Shows("RestaurantPopup"));

    WriteAsset("scenes/Dining.json",
               R"([{"include": "Screens"}, {"template": "Stations/SideRestaurant", "at": [0, 0, 9]}])");
    LoadScene("Dining");
    Game().SetCurrentRestaurant(Find<Restaurant>("SideRestaurant"));
    Find<UIPopupRestaurant>("RestaurantPopup").Open();
    RunFor(0.4);
    // The advanced choice cannot be tapped until the seat has been unlocked.
    EXPECT_THROW(Tap("Seat/Advanced"), Drive::Failure);
    Tap("Seat/Locked/Unlock");
    Tap("Seat/Advanced");
    EXPECT_TRUE(Game().CurrentRestaurant()->CheckAdvanced(RestaurantUpgradeType::Seat));
    EXPECT_EQ(TextOf("Seat/Income"), "Tip : +5");
    // Upgrading the seats raises the tip alone and leaves the food price at +0. The money is still
    // 200, so neither tap cost anything.
    EXPECT_EQ(TextOf("Food/Income"), "Price : +0");
    EXPECT_EQ(Game().PlayerMoney(), 200);
}

TEST_F(PopupTest, TheReputationPanelPricesItsMissions) {
    Scenes::Add(R"([{"template": "UI/Kit/Screen", "children": [
        {"name": "Alone", "template": "UI/Popups/ReputationPanel", "active": true}]}])");
    Find<UIPopupReputation>("Alone").Refresh();
    EXPECT_EQ(TextOf("Alone/Tasting/Price/Text"), "1.5k");
}

TEST_F(PopupTest, RandomTouchesNeverOverdraw) {
    // The inventory's tutorial would hold a monkey for good.
    Prefs::SetInt("summonTutorialCleared", 4);
    Relaunch();
    // Gems and a reached pass level give the random touches something to spend and to claim.
    Game().AdjustGem(12);
    Game().SetPassExp(Game().PassLevelExp.at(0));
    int changes = 0;
    for (auto* event : {&Game().OnChangeMoney, &Game().OnChangeGem}) {
        // Runs at each change of money or gems, so a balance that dips below zero and recovers is
        // caught too.
        event->Subscribe(this, [&changes](const std::string&) {
            ++changes;
            EXPECT_GE(Game().PlayerMoney(), 0);
            EXPECT_GE(Game().PlayerGem(), 0);
        });
    }
    Do("monkey 600");
    // Guards against a run that passes because it never touched a balance.
    EXPECT_GT(changes, 0);
}

TEST_F(PopupTest, TheMonkeyStopsAtADebt) {
    // Puts the balance at -1 to prove that the random play notices a debt; otherwise the test
    // above could pass without checking anything.
    Game().AdjustGem(-1);
    EXPECT_THROW(Do("monkey 5"), Drive::Failure);
}

}  // namespace
