/*
 * Plays the inventory popup by gesture and checks the worn and spare item lists, the player's
 * stats and the gem balance that result. Most tests seed both lists through OpenWith and then tap
 * or drag cells and slots by name; the tutorial tests open the popup with progress unset or
 * partial. Cells follow the order of the spare list, so a merge, sale or swap changes which item a
 * cell name means next. Relaunch and Reopen prove that a result was saved and does not live in
 * memory alone.
 */
#include <algorithm>
#include <map>

#include <gmock/gmock.h>

#include "ScreenTest.h"
#include "engine/Core/Text.h"
#include "engine/Platform/Input.h"
#include "engine/Platform/Screen.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Image.h"
#include "game/Controllers/PlayerController.h"
#include "game/UI/Inventory/Summon.h"
#include "tests/support/ServiceJournal.h"

// GoogleTest finds this by the argument's namespace, so it stands outside the unnamed one below.
// Failed list comparisons then print grade, type and level.
void PrintTo(const EquipmentItem& item, std::ostream* out) {
    *out << Engine::Text::Format("{0} {1} {2}", item.Grade(), item.Type(), item.Level());
}

namespace {

using namespace Engine;
using enum EquipmentType;
using enum EquipmentGrade;
using testing::ElementsAre;
using testing::HasSubstr;
using Items = std::vector<EquipmentItem>;

// The "Better" items are what two of the plain ones merge into: same type and grade, one level
// higher. Crown is already at the top grade and level, so a pair of them has nothing to become.
const EquipmentItem Cap(Hat, Common, 1);
const EquipmentItem BetterCap(Hat, Common, 2);
const EquipmentItem Crown(Hat, Legendary, 3);
const EquipmentItem Coat(Outfit, Epic, 2);
const EquipmentItem Loafers(Shoes, Common, 1);
const EquipmentItem BetterLoafers(Shoes, Common, 2);

class InventoryTest : public Testing::ScreenTest {
protected:
    /// Opens the popup, past its tutorial, on these items.
    void OpenWith(Items worn, Items spare) {
        // Progress counts finished steps, and 4 means the tutorial is over. It must be set before
        // the button is tapped, or the popup would open with its tutorial restrictions on.
        Prefs::SetInt("summonTutorialCleared", 4);
        Worn() = std::move(worn);
        Spare() = std::move(spare);
        Game().SaveInventoryData();
        Tap("InventoryButton");
    }

    void Reopen() {
        // What is visible after this has been restored from saved data, so a change that was never
        // written shows up as a failure.
        Relaunch();
        Tap("InventoryButton");
    }

    // The result refuses taps until the chest has opened; 1.2 seconds is long enough, while half a
    // second is not.
    void OpenFreeChest() { Do("tap OpenButton\nwait 1.2\ntap SummonResult\nwait 0.1"); }
    // Six seconds let the video count as watched, whereas closing it after two pays nothing. The
    // last wait gives the answer time to come back.
    void WatchVideo(const std::string& chest) { Do("tap " + chest + "/VideoButton\nwait 6\ntap AdClose\nwait 3"); }

    /// Leaves a finger on the screen, dragging.
    void Lift(std::string_view tail, Vec2 to) {
        // Press and movement go into separate frames, so the popup sees a press on the cell first
        // and then a drag away from it.
        Input::Feed::FingerDown(HeldFinger, CenterOf(tail));
        Step();
        Input::Feed::FingerMove(HeldFinger, to);
        Step();
    }

    void LetGoOver(std::string_view tail) {
        // The finger is released at the centre of the named control, wherever the last move left
        // it, so the drop target depends on this call alone.
        Input::Feed::FingerUp(HeldFinger, CenterOf(tail));
        Step(2);
    }

    static Vec2 CenterOf(std::string_view tail) { return Find<UIRect>(tail).ScreenCenter(); }
    static Items& Worn() { return Game().EquippedItemList(); }
    static Items& Spare() { return Game().EquipmentItemList(); }
    static int FinishedSteps() { return Prefs::GetInt("summonTutorialCleared"); }
    // A pip counts as lit when its image is plain white; any other tint is unlit.
    static int LitPips() {
        const auto pips = Find("BigChest/Gauge").Children();
        return static_cast<int>(std::ranges::count_if(
            pips, [](const Object* pip) { return pip->RequireComponent<Image>().Color() == Colors::White; }));
    }

private:
    // A finger number for the held drag, so that Tap can act while this finger is still down.
    static constexpr int HeldFinger = 7;
};

TEST_F(InventoryTest, TheTutorialAllowsOnlyEachStepsGesture) {
    Testing::ServiceJournal journal;
    const float speed = Game().Player()->MoveSpeed();
    Tap("InventoryButton");
    // During the tutorial the back key must not close the popup, and the paid chests stay hidden
    // until its end.
    Do("key escape\nwait 0.4");
    EXPECT_TRUE(Shows("InventoryPopup"));
    EXPECT_FALSE(Shows("SmallChest"));

    Do("tap OpenButton\nwait 0.5\ntap SummonResult");
    EXPECT_TRUE(Shows("SummonResult")) << "the chest has not opened yet";
    Do("wait 1\ntap SummonResult\nwait 0.1");
    EXPECT_THROW(Do("tap Cell1"), Drive::Failure) << "the shade covers it";
    OpenFreeChest();
    // Both free chests give the same item, which the next step depends on: only two equal items
    // can be merged.
    EXPECT_THAT(Spare(), ElementsAre(Loafers, Loafers));

    // Two gestures out of turn. Tapping must not open the item's details, and wearing the shoes
    // before merging must be refused, so progress stays at 2.
    Do("tap Cell1\ndrag Cell1 ShoesSlot");
    EXPECT_FALSE(Shows("ItemInfo"));
    EXPECT_EQ(FinishedSteps(), 2);
    // The merged shoes take the target's place, and with the other pair gone they become Cell1,
    // which the second drag then wears.
    Do("drag Cell1 Cell2\nwait 0.1\ndrag Cell1 ShoesSlot");
    EXPECT_THAT(Worn(), ElementsAre(BetterLoafers));
    EXPECT_FLOAT_EQ(Game().Player()->MoveSpeed(), speed + 0.5f);
    EXPECT_EQ(FinishedSteps(), 4);
    EXPECT_TRUE(Shows("SmallChest"));
    Tap("InventoryPopup/Panel/Close");
    EXPECT_FALSE(Shows("InventoryPopup"));

    // Each finished step is also reported by number, so the journal has to hold the endings 1 to
    // 4.
    const std::string reported = Text::Join(journal.Take({"inventory"}), "\n");
    for (int step = 1; step <= 4; ++step) EXPECT_THAT(reported, HasSubstr("tutorial_inventory_" + Text::Of(step)));
}

TEST_F(InventoryTest, TheTutorialResumesAtEachStepAfterARestart) {
    Tap("InventoryButton");
    OpenFreeChest();
    Reopen();
    // The chest is opened but the game restarts before its result is closed. The item is kept, yet
    // the step has to be done again.
    Tap("OpenButton");
    Reopen();
    EXPECT_EQ(FinishedSteps(), 1) << "a step counts once its result is closed";
    OpenFreeChest();
    Reopen();
    Do("drag Cell2 Cell1");
    Reopen();
    Do("drag Cell1 ShoesSlot");
    Reopen();
    EXPECT_THAT(Worn(), ElementsAre(BetterLoafers));
    // Three openings, one of them interrupted, gave three pairs of loafers. Two were merged and
    // worn, which leaves one in the bag.
    EXPECT_THAT(Spare(), ElementsAre(Loafers));
    EXPECT_FALSE(Shows("FreeChest"));
    EXPECT_TRUE(Shows("BigChest"));
}

TEST_F(InventoryTest, ATutorialWhoseItemsAreLostDoesNotTrapThePlayer) {
    // Two steps are recorded as done but the bag is empty, so the merge that comes next is
    // impossible. The popup must still let itself be closed.
    Prefs::SetInt("summonTutorialCleared", 2);
    Tap("InventoryButton");
    Tap("InventoryPopup/Panel/Close");
    EXPECT_FALSE(Shows("InventoryPopup"));
}

TEST_F(InventoryTest, DragsMergeWearAndTakeOff) {
    struct Case {
        const char* drag;
        Items worn, spare, wornAfter, spareAfter;
    };
    // Each row holds a drag, the worn and spare items before it, and both lists after it. Equal
    // items merge in the target's place: two Caps become level 2, and two Rare hats of level 3
    // become one Epic of level 1. Dropping on a filled slot merges equals and swaps others, the
    // old item going to the end of the bag. A slot of the wrong type refuses a bag item. A worn
    // item comes off over an empty cell or an empty slot, but not over another worn item.
    const Case cases[] = {
        {"Cell1 Cell3", {}, {Cap, Coat, Cap}, {}, {Coat, BetterCap}},
        {"Cell2 Cell1", {}, {{Hat, Rare, 3}, {Hat, Rare, 3}}, {}, {{Hat, Epic, 1}}},
        {"Cell1 Cell2", {}, {Cap, BetterCap}, {}, {Cap, BetterCap}},
        {"Cell1 Cell2", {}, {Crown, Crown}, {}, {Crown, Crown}},
        {"Cell1 Cell9", {}, {Cap, Coat}, {}, {Cap, Coat}},
        {"Cell1 HatSlot", {}, {Cap, Coat}, {Cap}, {Coat}},
        {"Cell1 HatSlot", {Cap}, {Cap}, {BetterCap}, {}},
        {"Cell1 HatSlot", {Cap, Coat}, {Crown, Loafers}, {Coat, Crown}, {Loafers, Cap}},
        {"Cell1 ShoesSlot", {}, {Cap}, {}, {Cap}},
        {"HatSlot Cell9", {Cap}, {Coat}, {}, {Coat, Cap}},
        {"HatSlot Cell1", {Cap}, {Cap}, {}, {BetterCap}},
        {"HatSlot ShoesSlot", {Cap}, {}, {}, {Cap}},
        {"HatSlot OutfitSlot", {Cap, Coat}, {}, {Cap, Coat}, {}},
    };
    for (const Case& c : cases) {
        // The row's index, since the same drag text occurs in several rows.
        SCOPED_TRACE(&c - cases);
        OpenWith(c.worn, c.spare);
        Do(std::string("drag ") + c.drag);
        EXPECT_FALSE(Shows("Dragged"));
        // The comparison includes order, because the position in the list decides which cell an
        // item is in.
        EXPECT_EQ(Worn(), c.wornAfter);
        EXPECT_EQ(Spare(), c.spareAfter);
        Tap("InventoryPopup/Panel/Close");
    }
}

TEST_F(InventoryTest, AnItemFollowsTheFingerAndDoesNotMergeWithItself) {
    // A tall display with a covered top makes screen pixels and canvas units differ, so a picture
    // placed without converting between them would miss the finger.
    Screen::SetDisplaySize({1080, 2400});
    Screen::SetCoveredEdges(0, 0, 0, 120);
    Step(2);
    OpenWith({Cap}, {Cap});
    // Both a bag cell and a worn slot are dropped on themselves. Had either merged with itself, a
    // level 2 Cap would appear in one of the lists.
    for (const char* row : {"Cell1", "HatSlot"}) {
        Lift(row, {700, 900});
        EXPECT_TRUE(Shows("Dragged"));
        EXPECT_LT(glm::distance(CenterOf("Dragged"), Vec2(700, 900)), 1);
        LetGoOver(row);
    }
    EXPECT_THAT(Worn(), ElementsAre(Cap));
    EXPECT_THAT(Spare(), ElementsAre(Cap));
}

TEST_F(InventoryTest, StatsFollowWhatIsWornAndASalePaysOnce) {
    const PlayerController& player = *Game().Player();
    const int capacity = player.Capacity();
    const float hp = player.HP();
    OpenWith({}, {Coat, Coat, {Hat, Common, 3}});
    Tap("Cell3");
    EXPECT_EQ(TextOf("First/Bonus"), "+60%");
    Tap("ItemInfo/Panel/Close");

    Do("drag Cell1 OutfitSlot");
    EXPECT_EQ(player.Capacity(), capacity + 8);
    // The coat adds 160% to the health the player had without it, and 8 to the capacity. Taking it
    // off has to bring back the earlier capacity exactly.
    EXPECT_FLOAT_EQ(player.HP(), hp * 2.6f);
    Do("drag OutfitSlot Cell9");
    EXPECT_EQ(player.Capacity(), capacity);
    Do("drag Cell1 OutfitSlot");

    Tap("OutfitSlot");
    EXPECT_EQ(TextOf("ItemInfo/Panel/Content/Name"), "Epic Outfit");
    EXPECT_EQ(TextOf("Second/Bonus"), "+8");
    EXPECT_EQ(TextOf("SellButton/Face/Price"), "128");
    // Two clicks with no frame between them, before the popup can react on screen. Only the first
    // may pay, so the balance is 128 and not 256.
    Find<Button>("SellButton").Click();
    Find<Button>("SellButton").Click();
    EXPECT_EQ(player.Capacity(), capacity);
    Relaunch();
    EXPECT_EQ(Game().PlayerGem(), 128);
    EXPECT_THAT(Worn(), ElementsAre());
    // Three items less the coat that was sold from its slot. The second coat is equal to it and
    // must not be taken as well.
    EXPECT_EQ(Spare().size(), 2);
}

TEST_F(InventoryTest, AnItemIsNeverBothSoldAndKept) {
    OpenWith({}, {Cap, Cap, Loafers, Loafers});
    // A drag, a sale and then a drag from the empty WeaponSlot. The last must not pick up anything
    // the first one carried.
    Do("drag Cell1 Cell9\ntap Cell1\nwait 0.4\ntap SellButton\nwait 0.4\ndrag WeaponSlot HatSlot");
    EXPECT_THAT(Worn(), ElementsAre()) << "a drag from an empty slot carries nothing";

    // The first Cap is sold by now, so Cell2 holds Loafers. They are sold with a second finger
    // while the first still drags them, and the drop on ShoesSlot then has nothing to wear.
    Lift("Cell2", CenterOf("Cell9"));
    Tap("Cell2");
    Tap("SellButton");
    LetGoOver("ShoesSlot");
    EXPECT_THAT(Worn(), ElementsAre()) << "it was sold from under the finger";
    EXPECT_THAT(Spare(), ElementsAre(Cap, Loafers));
    EXPECT_EQ(Game().PlayerGem(), 2);

    Tap("Cell1");
    // The item leaves the bag while its details are open. The sale must neither pay nor fall on
    // the Loafers that have moved up into its place.
    Spare().erase(Spare().begin());
    Tap("SellButton");
    EXPECT_THAT(Spare(), ElementsAre(Loafers)) << "the item on show was gone";
    EXPECT_EQ(Game().PlayerGem(), 2);
}

TEST_F(InventoryTest, AFullBagScrollsRisesAndKeepsWhatItCannotShow) {
    Items spare(60, Cap);
    spare.push_back(Crown);
    OpenWith({}, spare);
    // Crown starts as item 61 behind sixty Caps. Merging two of them shortens the list by one and
    // moves it into Cell60.
    Do("drag Cell1 Cell2");
    EXPECT_EQ(Find<Image>("Cell60/Picture").Sprite()->Name(), "Hat_03");

    // The same drag is made twice: with the cells out of view it changes nothing, and once the bag
    // is expanded it merges two Caps, from 60 items to 59.
    Do("drag Cell26 Cell27");
    EXPECT_EQ(Spare().size(), 60) << "those cells are out of view";
    Tap("Expand");
    Do("drag Cell26 Cell27");
    EXPECT_EQ(Spare().size(), 59);
    Tap("Expand");

    const Vec2 first = CenterOf("Cell1");
    // Starts 80 pixels left of the cell's centre, beside the picture, so that the drag scrolls the
    // list instead of lifting an item.
    const Vec2 beside = CenterOf("Cell11") - Vec2(80, 0);
    std::ostringstream unread;
    Drive::Driver(*runtime, *clock, unread).Hand().Drag(beside, beside + Vec2(0, 200));
    EXPECT_GT(CenterOf("Cell1").y, first.y + 150);
}

TEST_F(InventoryTest, GemSummonsChargeTheirPriceAndSaveItWithTheItem) {
    OpenWith({}, {});
    for (const auto& [chest, price] : {std::pair("SmallChest", 5), {"BigChest", 30}}) {
        // One gem short is refused and the exact price is accepted, which leaves 0 gems. The
        // second chest relies on that: it starts from nothing and is tried with 29 and then 30.
        Game().AdjustGem(price - 1);
        Tap(std::string(chest) + "/GemButton");
        EXPECT_FALSE(Shows("SummonResult"));
        Game().AdjustGem(1);
        Tap(std::string(chest) + "/GemButton");
        EXPECT_EQ(Find<Image>("SummonResult/Stage/Chest").Sprite()->Name(), chest);
        Tap("SummonResult");
        EXPECT_FALSE(Shows("SummonResult")) << "a paid chest can be skipped";
    }
    Relaunch();
    // Payment and items are read after a restart. Two items with no gems left means neither was
    // saved without the other.
    EXPECT_EQ(Game().PlayerGem(), 0);
    EXPECT_EQ(Spare().size(), 2);
}

TEST_F(InventoryTest, OneDrawInTenIsAGradeBetter) {
    for (const auto& [chest, usual, lucky] :
         {std::tuple(Summon::Chest::Small, Common, Rare), {Summon::Chest::Big, Rare, Epic}}) {
        std::map<EquipmentGrade, int> grades;
        std::map<EquipmentType, int> types;
        for (int i = 0; i < 4000; ++i) {
            const EquipmentItem item = Summon::Draw(chest);
            ++grades[item.Grade()];
            ++types[item.Type()];
        }
        // A tenth of 4000 draws is 400, with a standard deviation of about 19. The margin of 80 is
        // over four of those, so chance alone hardly ever fails the test. A grade never drawn
        // reads as 0 from the map.
        EXPECT_NEAR(grades[lucky], 400, 80);
        // The two grades must add up to every draw, so no third grade ever came out.
        EXPECT_EQ(grades[usual] + grades[lucky], 4000);
        for (const EquipmentType type : EnumValues<EquipmentType>()) EXPECT_NEAR(types[type], 1000, 120);
    }
}

TEST_F(InventoryTest, OneWholeVideoOpensTheSmallChestAndThreeTheBigOne) {
    OpenWith({}, {});
    // A video closed after two seconds gives no item.
    Do("tap SmallChest/VideoButton\nwait 2\ntap AdClose\nwait 3");
    EXPECT_THAT(Spare(), ElementsAre());
    WatchVideo("SmallChest");
    Tap("SummonResult");
    WatchVideo("BigChest");
    EXPECT_EQ(LitPips(), 1);
    WatchVideo("BigChest");
    // Restarting after the second of three videos shows that the count is saved. The one item in
    // the bag is from the small chest.
    Reopen();
    EXPECT_EQ(Spare().size(), 1);
    EXPECT_EQ(LitPips(), 2);

    RunFor(3);
    WatchVideo("BigChest");
    // The third pip stays lit while the chest's result is on show, and closing it sets the gauge
    // back to empty.
    EXPECT_EQ(LitPips(), 3);
    Tap("SummonResult");
    EXPECT_EQ(LitPips(), 0);
    ASSERT_EQ(Spare().size(), 2);
    EXPECT_GE(Spare()[1].Grade(), Rare);
}

TEST_F(InventoryTest, AVideoThatEndsOnAnotherMapStillPays) {
    OpenWith({}, {});
    Do("tap SmallChest/VideoButton\nwait 6");
    // The popup that asked for the video goes away with its map, so the item has to be granted and
    // saved without it.
    LoadScene("Map_02");
    Do("tap AdClose\nwait 3");
    Relaunch();
    EXPECT_EQ(Spare().size(), 1);
}

}  // namespace
