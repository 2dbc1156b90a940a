/*
 * Puts the player, the boars and the trap through fights, deaths and meat drops on the outskirts
 * map. The tests buy the chain up to the open ground or the snare to bring the sides together,
 * then walk in or deal damage directly and wait in game time for the outcome. The helpers look up
 * boars and meat in the scene on each call, so they see the current state after a respawn or a
 * drop. Where the player's own blows would spoil a result, its scanner is switched off first.
 */
#include <algorithm>

#include "OutskirtsTest.h"
#include "engine/Animation/Animator.h"
#include "engine/Physics/Collider.h"
#include "engine/Render/Highlight.h"
#include "game/Component/Spawner/EnemySpawner.h"
#include "game/Component/Stack/GatheredStackItem.h"
#include "game/UI/HUD/HUDFollowHpBar.h"

using namespace Engine;

namespace {

class HuntingTest : public OutskirtsTest {
protected:
    explicit HuntingTest(bool development = false) : OutskirtsTest(development) { RunFor(0.5); }

    static const std::vector<Ref<EnemyController>>& Boars() { return Find<EnemySpawner>("HuntingGround").SpawnList(); }
    static EnemyController& Boar() { return *Boars().front(); }
    static bool IsHighlighted() { return Boar().RequireComponent<Highlight>().IsEnabled(); }
    static auto Lured() {
        return std::ranges::count_if(Boars(), [](auto& boar) { return boar->IsTrapTarget() && boar->IsAlive(); });
    }
    // Leaves out the items whose CanWork is false, so a count of meat on the ground takes in only
    // what is ready.
    static auto LooseMeat() {
        auto items = Scenes::FindAll<GatheredStackItem>();
        std::erase_if(items, [](const auto& item) { return !item->CanWork(); });
        return items;
    }
    static auto MeatOnTheGround() { return std::ssize(LooseMeat()); }

    /// Keeps the player from striking back.
    static void Disarm() { Find("Scanner").SetActive(false); }
};

TEST_F(HuntingTest, ABoarBehindItsWallCannotBeHurtAndOneInTheOpenIsHuntedForMeat) {
    Boar().OnDamage(100, Player());
    EXPECT_TRUE(Boar().IsAlive());
    // With the wall still standing the driver finds no way in and throws.
    EXPECT_THROW(Play("walk HuntingGround"), Drive::Failure);

    BuyUpTo(OpenGround);
    Play("walk HuntingGround");
    ASSERT_TRUE(RunUntil([] { return MeatOnTheGround() > 0; }, 30));
    EXPECT_LT(Player().HpPercentage(), 1) << "it fought back";
    // The meat itself would never be reached: it jumps onto the player's back.
    Object::Create("MeatPlace").SetPosition(LooseMeat().front()->Position());
    Play("walk MeatPlace\nwalk Storage\nwait 1");
    EXPECT_GT(Stock(IngredientType::MEAT_HUNT), 0);
}

TEST_F(HuntingTest, APlayerWhoNeverGoesHomeToHealFallsAndRisesAtTheRespawnPoint) {
    BuyUpTo(OpenGround);
    Play("walk HuntingGround");
    ASSERT_TRUE(RunUntil([] { return !Player().IsAlive(); }, 120));
    ASSERT_TRUE(RunUntil([] { return Player().IsAlive(); }, 2));
    EXPECT_LT(glm::distance(Player().Object().Position(), Find("Respawn").Position()), 0.1f);
    EXPECT_EQ(Player().HpPercentage(), 1);
}

TEST_F(HuntingTest, MeatDroppedAtAWallLandsWhereThePlayerCanWalk) {
    BuyUpTo(OpenGround);
    const float wall = Find<Collider>("FarWall").Bounds().min.z;
    // Half a unit in front of the wall, so meat scattered that way could land inside or behind it.
    // Five drops give the scatter several chances to go wrong.
    Boar().Object().SetPosition({2, 0, wall - 0.5f});
    for (int i = 0; i < 5; ++i) Boar().ItemDrop();
    RunFor(0.4);
    ASSERT_EQ(MeatOnTheGround(), 5 * Boar().DropCount());
    for (const auto& meat : LooseMeat()) EXPECT_LT(meat->Position().z, wall);
}

TEST_F(HuntingTest, HitsAddNoAttacksAndThePlayerFlinchesFallsAndRises) {
    BuyUpTo(OpenGround);
    Disarm();
    Play("walk HuntingGround");
    // If a hit started an attack of its own, these five would bring several blows close together,
    // and the 2.8 s of unchanged health below would fail.
    for (int hit = 0; hit < 5; ++hit) Boar().OnDamage(0.1f, Player());
    ASSERT_TRUE(RunUntil([] { return Player().HpPercentage() < 1; }));
    Step(2);
    EXPECT_TRUE(Player().Animator().IsPlaying("Hit"));

    const float afterOneBlow = Player().HpPercentage();
    RunFor(2.8);
    EXPECT_EQ(Player().HpPercentage(), afterOneBlow);
    // The next blow is due between 2.8 and 3.2 s after the first was seen.
    RunFor(0.4);
    EXPECT_LT(Player().HpPercentage(), afterOneBlow);

    ASSERT_TRUE(RunUntil([] { return !Player().IsAlive(); }, 20));
    ASSERT_TRUE(RunUntil([] { return Player().IsAlive(); }));
    // The player's death must also end the fight on the boar's side, and the boar heals from the
    // five hits.
    EXPECT_FALSE(Boar().IsBattle());
    EXPECT_FALSE(IsHighlighted());
    EXPECT_EQ(Boar().HpPercentage(), 1);
}

TEST_F(HuntingTest, ABoarGivesUpOnAPlayerWhoRunsAndHeals) {
    BuyUpTo(OpenGround);
    Disarm();
    Play("walk HuntingGround");
    // One point of damage with the player as its source is enough to start the fight without
    // killing the boar.
    Boar().OnDamage(1, Player());
    EXPECT_TRUE(Boar().IsBattle());
    EXPECT_TRUE(IsHighlighted());

    Play("walk Slaughterhouse/Pile");
    EXPECT_FALSE(Boar().IsBattle());
    EXPECT_EQ(Boar().HpPercentage(), 1);
}

TEST_F(HuntingTest, AKillingBlowStartsNoFightAndOneBarServesEveryLife) {
    BuyUpTo(OpenGround);
    // Inactive bars count as well, so a bar that was hidden and then replaced by a new one in a
    // later life would show up in the total.
    const auto barsBefore = Scenes::FindAll<HUDFollowHpBar>(Search::IncludeInactive).size();
    for (int life = 1; life <= 3; ++life) {
        // From the second life on, a hit without an attacker comes first, so the killing blow also
        // falls on a boar that is already hurt.
        if (life > 1) Boar().OnDamage(1);
        Boar().OnDamage(100, Player());
        EXPECT_FALSE(Boar().IsBattle());
        EXPECT_FALSE(IsHighlighted());
        RunFor(1.6);
        EXPECT_FALSE(Boar().Object().IsActive());
        // Nobody picks the meat up, so it adds up over the lives: after the third there are three
        // drops' worth.
        EXPECT_EQ(MeatOnTheGround(), life * Boar().DropCount());
        ASSERT_TRUE(RunUntil([] { return Boar().IsAlive(); }, 11));
        EXPECT_EQ(Boar().HpPercentage(), 1);
    }
    EXPECT_EQ(Scenes::FindAll<HUDFollowHpBar>(Search::IncludeInactive).size(), barsBefore + 1);
}

TEST_F(HuntingTest, ATrapLuresKillsAndRearms) {
    BuyUpTo(Snare);
    const Collider& jaws = Find<Collider>("Trap");
    for (int kills = 1; kills <= 4; ++kills) {
        // The trap lures one boar at a time, and its jaws are disabled once they have snapped.
        ASSERT_TRUE(RunUntil([] { return Lured() == 1; }, 15.1));
        ASSERT_TRUE(RunUntil([&] { return !jaws.IsEnabled(); }));
        RunFor(5);
        EXPECT_FALSE(jaws.IsEnabled());
        EXPECT_EQ(MeatOnTheGround(), kills * Boar().DropCount());
        // The jaws were still off after 5 s and must be on by 5.2 s, which pins the time to rearm
        // between the two. By then the caught boar is dead and no longer counts as lured.
        RunFor(0.2);
        EXPECT_TRUE(jaws.IsEnabled());
        EXPECT_EQ(Lured(), 0);
    }
}

class DebugKeyTest : public HuntingTest, public testing::WithParamInterface<bool> {
protected:
    // The parameter travels through the base constructors to the engine's development option.
    // Googletest sets it before it builds the fixture, so it can be read here.
    DebugKeyTest() : HuntingTest(GetParam()) {}
};

TEST_P(DebugKeyTest, ActsOnlyInADevelopmentBuild) {
    BuyUpTo(Snare);
    Disarm();
    Player().Object().SetPosition(Find("HuntingGround").Position());
    Play("key z");
    EXPECT_EQ(std::ranges::any_of(Boars(), [](auto& boar) { return boar->IsBattle(); }), GetParam());

    Player().Object().SetPosition({-15, 0, -3});
    Play("wait 1.1\nkey x");
    // The trap alone lures one boar at a time, so more than one can only come from the key.
    EXPECT_EQ(Lured() > 1, GetParam());

    Play("key c\nwait 0.2");
    EXPECT_EQ(Player().Animator().IsPlaying("Cheer"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Builds, DebugKeyTest, testing::Bool());

}  // namespace
