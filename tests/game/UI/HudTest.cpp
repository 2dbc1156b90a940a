/*
 * Drives the in-game HUD from outside and reads back what it displays. Pooled widgets are fetched
 * by type from the UI manager, while fixed ones such as the bars, counters and the toast are found
 * by name in the loaded scene. A test changes game or widget state, lets frames pass with Step or
 * RunFor, and then compares positions, texts, colours or visibility. The waiting matters, since
 * layout, following and timed hiding happen over frames and not inside the call that asks for
 * them.
 */
#include "ScreenTest.h"
#include "engine/Platform/Screen.h"
#include "engine/Render/Camera.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Controls/Slider.h"
#include "engine/UI/Image.h"
#include "game/Component/Stack/FoodStackItem.h"
#include "game/Controllers/PlayerController.h"
#include "game/Managers/IngredientManager.h"
#include "game/Managers/UIManager.h"
#include "game/UI/HUD/HUDCircleProgressBar.h"
#include "game/UI/HUD/HUDEmojiBubble.h"
#include "game/UI/HUD/HUDIngredient.h"
#include "game/UI/HUD/HUDOrderInfo.h"
#include "game/UI/HUD/HUDRecipeInfo.h"
#include "game/UI/HUD/HUDToast.h"

namespace {

using namespace Engine;
using Testing::Near;

class HudTest : public Testing::ScreenTest {
protected:
    static UIManager& UI() { return *UIManager::Instance(); }
};

TEST_F(HudTest, AGaugeShowsOnlyDuringWorkAndFollowsItsTargetWhileThatLasts) {
    Object& pot = Object::Create("Pot");
    auto& gauge = *UI().Get<HUDCircleProgressBar>();
    gauge.SetTarget(pot, {0, 2, 0});
    // SetValue takes the share of work left, so both ends hide the gauge: 1 is work not begun and
    // 0 is work done. The 0.25 case must come last, because the slider check below reads its
    // result, 1 - 0.25 = 0.75.
    for (const auto& [left, shown] : {std::pair(1.f, false), {0.f, false}, {0.25f, true}}) {
        gauge.SetValue(left);
        EXPECT_EQ(gauge.RequireComponent<Canvas>().IsEnabled(), shown) << left;
    }
    EXPECT_EQ(gauge.RequireComponent<Slider>().Value(), 0.75f);

    pot.SetPosition({2, 0, 1});
    Step(2);
    // The target's offset is added in world space before projection: the pot at (2, 0, 1) plus (0,
    // 2, 0) gives (2, 2, 1). Depth is dropped, as the gauge lies flat on the canvas.
    const Vec3 over(Vec2(Camera::Main()->WorldToScreenPoint({2, 2, 1})), 0);
    EXPECT_TRUE(Near(gauge.Object().Position(), over, 0.1f));
    pot.Destroy();
    // With its target gone the gauge has to stay at the last place it reached instead of following
    // a destroyed object.
    Step(2);
    EXPECT_TRUE(Near(gauge.Object().Position(), over, 0.1f));
}

TEST_F(HudTest, FreedBubblesAreLentAgainButNeverTwiceAtOnce) {
    HUDEmojiBubble* bubble = UI().Get<HUDEmojiBubble>();
    bubble->Show();
    bubble->SetHideTime(1);
    RunFor(1.2);
    // The hide time of 1 second has already run out after 1.2, so this is a second hide of the
    // same bubble. If it put the bubble into the pool twice, the two Get calls below would both
    // return it.
    bubble->Hide();
    RunFor(0.2);
    ASSERT_EQ(UI().Get<HUDEmojiBubble>(), bubble);
    EXPECT_NE(UI().Get<HUDEmojiBubble>(), bubble);
    EXPECT_FALSE(bubble->Object().IsActive());
    bubble->Show();
    RunFor(0.4);
    EXPECT_EQ(bubble->Object().LocalScale(), Vec3(1));

    HUDOrderInfo* order = UI().Get<HUDOrderInfo>();
    order->ShowInfo(Find("Player"), 3);
    EXPECT_EQ(order->VegetableCount->Text(), "3");
    order->HideInfo();
    EXPECT_EQ(UI().Get<HUDOrderInfo>(), order);
    EXPECT_EQ(UI().Get<HUDToast>(), nullptr);
}

TEST_F(HudTest, ARecipeShowsOneSlotForEachLine) {
    // Two recipe lines fill Slot1 and Slot2 in the order given, and the third slot has to stay
    // hidden.
    UI().Get<HUDRecipeInfo>()->SetRecipe({{IngredientType::FISH, 2}, {IngredientType::CROP_2, 1}});
    EXPECT_EQ(Find<Image>("Slot1").Sprite()->Name(), "🐟");
    EXPECT_EQ(Find<Image>("Slot2").Sprite()->Name(), "🥔");
    EXPECT_EQ(TextOf("Slot1/Count"), "2");
    EXPECT_TRUE(Shows("Slot2"));
    EXPECT_FALSE(Shows("Slot3"));
}

TEST_F(HudTest, TheHealthBarShowsWhileThePlayerIsHurt) {
    EXPECT_FALSE(Find<Canvas>("HpBar").IsEnabled());
    Game().Player()->OnDamage(1);
    Step();
    EXPECT_TRUE(Find<Canvas>("HpBar").IsEnabled());
    EXPECT_EQ(Find<Slider>("HpBar").Value(), Game().Player()->HpPercentage());
}

TEST_F(HudTest, CountersFollowTheGameAndGiveNothingToAPlayersTap) {
    IngredientManager::Instance()->AdjustIngredientAmount(IngredientType::FISH, 7);
    // The taps land on each counter in turn. A tap that paid something out would move money off
    // 200, gems off 0, fish off 7 or pass experience off 0.
    Do("tap TopBar/Money\ntap TopBar/Gems\ntap FishStock\ntap PassButton");
    EXPECT_EQ(TextOf("TopBar/Money/Text"), "200");
    EXPECT_EQ(TextOf("TopBar/Gems/Text"), "0");
    EXPECT_EQ(TextOf("FishStock/Text"), "7");
    EXPECT_EQ(Game().PassExp(), 0);
}

TEST_F(HudTest, AWarningFlashesThreeTimesHoweverOftenItIsRaised) {
    int flashes = 0;
    bool wasRed = false;
    for (int frame = 0; frame < 300; ++frame) {
        // The warning is raised again on each of the first 170 frames, and the other 130 let it
        // run out. A flash is counted where the label leaves white, so one that stays coloured for
        // many frames still counts once.
        if (frame < 170) UI().UIIngredientList.At(IngredientType::CROP_1)->WarningIngredient();
        const bool isRed = Find<Label>("CarrotStock/Text").Color() != Colors::White;
        flashes += isRed && !wasRed;
        wasRed = isRed;
        Step();
    }
    EXPECT_EQ(flashes, 3);
    EXPECT_FALSE(wasRed);
}

TEST_F(HudTest, ASecondToastRunsItsFullTime) {
    Find<HUDToast>("Toast").Show("Price");
    RunFor(0.5);
    Find<HUDToast>("Toast").Show("Tip");
    // The check falls 1.9 seconds after the first toast but 1.4 after the second. A timer left
    // over from the first would already have hidden the toast; at 1.6 seconds the second one's own
    // time is up.
    RunFor(1.4);
    EXPECT_TRUE(Shows("Toast"));
    EXPECT_EQ(TextOf("Toast/Text"), "Tip");
    RunFor(0.2);
    EXPECT_FALSE(Shows("Toast"));
}

TEST_F(HudTest, TheBarKeepsClearOfANotch) {
    const auto top = [] { return Find<UIRect>("TopBar").WorldCorners()[2].y; };
    EXPECT_NEAR(top(), 1280, 0.01);
    // The last argument is the top edge: 90 covered pixels move the bar's top from 1280 to 1190.
    Screen::SetCoveredEdges(0, 0, 0, 90);
    Step(2);
    EXPECT_NEAR(top(), 1190, 0.01);
}

TEST_F(HudTest, TheButtonsFadeWhileAPopupIsOpen) {
    Tap("OptionsButton");
    EXPECT_EQ(Find<CanvasGroup>("Play").Alpha(), 0);
    Tap("OptionsPopup/Panel/Close");
    EXPECT_EQ(Find<CanvasGroup>("Play").Alpha(), 1);
}

TEST_F(HudTest, WidgetsFitTheScreen) {
    Screen::SetCoveredEdges(0, 60, 0, 0);
    Scenes::Add(R"([{"name": "Fitted", "template": "UI/Kit/Screen", "AdjustMatchForCanvasScale": {"canvasScaler": "."},
                     "OnAwakeEnableOtherObject": {"targetObject": "./Lifted"},
                     "children": [{"name": "Lifted", "active": false, "SafeAreaHandler": {}}]}])");
    Step();
    // The covered 60 and a further 100 make 160 display pixels, which the scale of 1920 / 1280 =
    // 1.5 turns into 240 canvas units.
    EXPECT_FLOAT_EQ(Find<UIRect>("Lifted").OffsetMin().y, (60 + 100) * 1920 / 1280.f);

    // The match value goes by width over height. At 0.4 it is 0.6, at exactly 0.5 it is 0.8, and
    // at 0.51 it is already 1, so the middle case pins down which side the boundary belongs to.
    for (const auto& [width, match] : {std::pair(400, 0.6f), {500, 0.8f}, {510, 1.f}}) {
        Screen::SetDisplaySize({width, 1000});
        Step();
        EXPECT_EQ(Find<CanvasScaler>("Fitted").MatchWidthOrHeight(), match) << width;
    }
}

}  // namespace
