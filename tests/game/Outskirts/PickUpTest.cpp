#include "engine/UI/Label.h"
#include "framework/Statics/DataBase.h"
#include "framework/Statics/Model/RemoteConfig.h"
#include "game/Component/Item/ItemBase.h"
#include "tests/support/OutskirtsTest.h"

using namespace Engine;
using Quillbarn::Statics::RemoteConfig;

namespace {

class PickUpTest : public OutskirtsTest {
protected:
    /// Places the next one, steps into it and tells its label.
    std::string Meet() {
        Game().SpawnItem();
        const std::string label = Find<Label>("PickUp/Sign/Info").Text();
        Player().Object().SetPosition(Find("PickUp").Position());
        RunFor(1);
        Player().Object().SetPosition({});
        return label;
    }
};

TEST_F(PickUpTest, EachKindAppearsAndPaysEvenWhenItHasExpiredUnderItsOffer) {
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
    RunFor(30);
    EXPECT_FALSE(Scenes::FindFirst<ItemBase>());
    Play("tap GemButton");
    EXPECT_EQ(Game().PlayerMoney(), 400);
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
