/*
 * Waits for the pickups that appear on the outskirts map, takes their offers and checks what they
 * pay. It also covers the remote settings that space them out and limit the money they give.
 * Remote values are set as text, so unreadable and contradictory ones are tried as well.
 */
#include "OutskirtsTest.h"
#include "engine/UI/Label.h"
#include "framework/Statics/DataBase.h"
#include "framework/Statics/Model/RemoteConfig.h"
#include "game/Component/Item/ItemBase.h"
#include "game/Managers/AdvertisementManager.h"

using namespace Engine;
using Quillbarn::Statics::RemoteConfig;

namespace {

class PickUpTest : public OutskirtsTest {
protected:
    /// Waits for the next one, walks into it and tells its label.
    std::string Meet() {
        // A failed wait is only noted here, because googletest's ASSERT macros cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(RunUntil([] { return Scenes::FindFirst<ItemBase>() != nullptr; }, 121));
        const std::string label = Find<Label>("PickUp/Sign/Info").Text();
        Play("walk PickUp\nwait 1");
        return label;
    }
};

TEST_F(PickUpTest, EachKindAppearsAndPaysEvenWhenItHasExpiredUnderItsOffer) {
    AdvertisementManager::Instance()->SetEnabled(false);  // an interstitial would hide the joystick
    // Gems for the two offers below that are taken with GemButton.
    Game().AdjustGem(6);
    const float speed = Player().MoveSpeed();
    const int capacity = Player().Capacity();

    EXPECT_EQ(Meet(), "Speed");
    Play("tap TryOutButton\nwait 1");
    EXPECT_EQ(Player().MoveSpeed(), speed + 3);
    EXPECT_FALSE(Scenes::FindFirst<ItemBase>());

    EXPECT_EQ(Meet(), "Carry Limit");
    Play("tap GemButton\nwait 1");
    EXPECT_EQ(Player().Capacity(), capacity + 5);

    EXPECT_EQ(Meet(), "200");
    // The pickup expires while its offer is still open. The tap must nevertheless pay the promised
    // 200 on top of the 200 already held.
    RunFor(30);
    EXPECT_FALSE(Scenes::FindFirst<ItemBase>());
    Play("tap GemButton");
    EXPECT_EQ(Game().PlayerMoney(), 400);
}

TEST_F(PickUpTest, TheRemoteIntervalSpacesThemUnlessItIsNoIntervalAtAll) {
    AdvertisementManager::Instance()->SetEnabled(false);
    const auto there = [] { return Scenes::FindFirst<ItemBase>() != nullptr; };
    const auto gone = [] { return Scenes::FindFirst<ItemBase>() == nullptr; };
    // Zero, a negative number and text that is no number all fall back to 200 s.
    const std::pair<const char*, double> cases[] = {{"45", 45}, {"0", 200}, {"-40", 200}, {"soon", 200}};
    for (const auto& [interval, spacing] : cases) {
        Quillbarn::Statics::DataBase::Get<RemoteConfig>(RemoteConfig::AB_RV_INTERVAL)->value = interval;
        // The scene is loaded after the value is set, so the whole cycle runs under the new
        // interval.
        LoadScene("Outskirts");
        ASSERT_TRUE(RunUntil(there, 101)) << interval;
        ASSERT_TRUE(RunUntil(gone, 31)) << "unclaimed, it goes after its life of 30 s";
        // The spacing runs from one appearance to the next. For 45 s, the first lives 30 s,
        // nothing may come for another 13 s, and the next must be there within 3 s more, so
        // between 43 and 46 s.
        EXPECT_FALSE(RunUntil(there, spacing - 32)) << interval;
        EXPECT_TRUE(RunUntil(there, 3)) << interval;
    }
}

TEST_F(PickUpTest, TheMoneyIsTheDearestPriceWithinTheRemoteLimits) {
    BuyUpTo(Pier);
    const struct {
        const char* min;
        const char* max;
        int reward;
    } cases[] = {{"5", "50", 10}, {"20", "50", 20}, {"1", "7", 7}, {"800", "300", 300}, {"5", "lots", 0}};
    for (const auto& [min, max, reward] : cases) {
        Quillbarn::Statics::DataBase::Get<RemoteConfig>(RemoteConfig::AB_RV_M_MIN)->value = min;
        Quillbarn::Statics::DataBase::Get<RemoteConfig>(RemoteConfig::AB_RV_M_MAX)->value = max;
        EXPECT_EQ(ItemBase::MoneyReward(), reward) << min << ".." << max;
    }
}

}  // namespace
