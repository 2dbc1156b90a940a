/*
 * Sends touches, keys and text to controls and checks what they report and where their parts end
 * up. Show builds a tree, largely from kit templates, and Press, MoveTo, Lift and Tap then act at
 * screen points whose y grows upward. Touches go to the object that the hit test finds, so order,
 * masks and groups decide who hears them. Clicks are counted in the fixture, while drag events go
 * into one string that keeps their order across objects.
 */
#include "UIFixture.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Controls/InputField.h"
#include "engine/UI/Controls/ScrollView.h"
#include "engine/UI/Controls/Slider.h"
#include "engine/UI/Controls/Toggle.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Label.h"
#include "engine/UI/Layout/LayoutSource.h"
#include "engine/UI/Pointer/HitTest.h"

namespace Engine {
namespace {

constexpr Vec2 Middle{360, 640};

class DragWitness : public Component, public DragHandler, public DropHandler, public ClickHandler {
public:
    // Shared by all witnesses, so the order of events between two objects can be read from it. It
    // outlives a test and has to be cleared before use.
    static inline std::string heard;

    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
    void OnDrop(const PointerEvent& event) override { Note("takes" + event.dragged->Name()); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }

private:
    void Note(const std::string& what) { heard += Object().Name() + ":" + what + " "; }
};
ENGINE_COMPONENT(DragWitness)

class UIControls : public UIFixture {
protected:
    void CountClicks(const char* name) {
        The<Button>(name).OnClick.Subscribe(Forever, [this] { ++clicks; });
    }
    static std::string HitAt(Vec2 point) { return HitTest(point) ? HitTest(point)->Name() : ""; }

    int clicks = 0;
};

TEST_F(UIControls, ButtonClicksOnlyWhenPressedAndLiftedOnItWhileUsable) {
    Show(R"json({ "name": "Group", "CanvasGroup": {}, "children": [
              { "template": "UI/Kit/Button", "Button": { "onClick": "@Hint:SetActive(false)" } }, { "name": "Hint" }] })json");
    CountClicks("Button");
    // None of these may click: lifting off the button, pressing off it, a touch ended by
    // ReleaseAll, and a tap while the group is not interactable.
    Press(Middle);
    Lift({10, 10});
    Press({10, 10});
    Lift(Middle);
    Press(Middle);
    Input::Feed::ReleaseAll();
    Step();
    EXPECT_FALSE(The<Button>("Button").IsPressed());
    The<CanvasGroup>("Group").SetInteractable(false);
    Tap(Middle);
    EXPECT_EQ(clicks, 0);

    The<CanvasGroup>("Group").SetInteractable(true);
    Tap(Middle);
    EXPECT_EQ(clicks, 1);
    // FindObject passes over inactive objects, so finding nothing means that the click has hidden
    // Hint.
    EXPECT_FALSE(Scenes::FindObject("Hint"));
}

TEST_F(UIControls, HitTestRespectsOrderClipsGroupsAndScale) {
    Show(R"({ "template": "UI/Kit/Joystick" }, { "template": "UI/Kit/ProgressBar", "at": [0, 600] },
            { "name": "Window", "UIRect": { "size": [100, 100] }, "RectMask": {}, "CanvasGroup": {},
              "children": [{ "template": "UI/Kit/Button" }] },
            { "template": "UI/Kit/Popup", "active": false })");
    // Later siblings lie on top, so the button wins over the joystick. The window reaches 50 from
    // the middle, so at 60 its mask cuts the button off. The progress bar at 600 lets touches
    // through.
    EXPECT_EQ(HitAt(Middle), "Button");
    EXPECT_EQ(HitAt(Middle + Vec2(60, 0)), "Joystick");
    EXPECT_EQ(HitAt(Middle + Vec2(0, 600)), "Joystick");
    The<CanvasGroup>("Window").SetBlocksTouches(false);
    EXPECT_EQ(HitAt(Middle), "Joystick");

    The("Popup").Object().SetActive(true);
    EXPECT_EQ(HitAt(Middle), "Panel");
    // At scale 0 the panel has no area left to hit, so the touch falls to Dim behind it.
    The("Panel").Object().SetLocalScale(Vec3(0));
    EXPECT_EQ(HitAt(Middle), "Dim");
    // Its order of -1 keeps this canvas below the others although it was added last.
    Scenes::Add(R"([{ "name": "Under", "Canvas": { "order": -1 }, "Button": {} }])");
    Step();
    EXPECT_EQ(HitAt(Middle), "Dim");
}

TEST_F(UIControls, DropComesBeforeTheEndOfTheDragAndASlipIsStillAClick) {
    Show(R"({ "name": "A", "UIRect": { "size": [100, 100] }, "DragWitness": {} },
            { "name": "B", "at": [200, 0], "UIRect": { "size": [100, 100] }, "DragWitness": {} })");
    DragWitness::heard.clear();
    // A shift of 5 is a slip and still clicks. One of 200 becomes a drag, and lifting at the new
    // point first brings begin and drag, then the drop on B, then the end for A, with no click.
    Press(Middle);
    Lift(Middle + Vec2(5, 0));
    Press(Middle);
    Lift(Middle + Vec2(200, 0));
    EXPECT_EQ(DragWitness::heard, "A:click A:begin A:drag B:takesA A:end ");

    Press(Middle);
    MoveTo(Middle + Vec2(50, 0));
    // The dragged object dies during the drag. Lifting over B must then cause no drop and no end.
    The("A").Object().Destroy();
    Step();
    DragWitness::heard.clear();
    Lift(Middle + Vec2(200, 0));
    EXPECT_EQ(DragWitness::heard, "");
}

TEST_F(UIControls, ListFollowsTheFingerCoastsAndSpringsBackWithoutClickingItsRows) {
    // The rows have a step of 0, so their places come from the layout of the list.
    Show(R"({ "template": "UI/Kit/ScrollList", "UIRect": { "size": [300, 400] }, "overrides": { "Rows": [
              { "template": "UI/Kit/Button", "row": { "count": 30, "step": [0, 0, 0] } }] } })");
    CountClicks("Button3");
    auto& view = The<ScrollView>("ScrollList");
    const auto scrolled = [&] { return view.Content().AnchoredPosition().y; };
    EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 1);

    // Asserted because the count of 0 clicks below would mean nothing if the press missed the row
    // being counted.
    ASSERT_EQ(HitAt(Middle), "Button3");
    Press(Middle);
    for (int frame = 1; frame <= 5; ++frame) MoveTo(Middle + Vec2(3, 20 * frame));
    // Five moves of 20 are followed exactly, and the 3 sideways are ignored.
    EXPECT_EQ(view.Content().AnchoredPosition(), Vec2(0, 100));
    Lift(Middle + Vec2(3, 100));
    RunFor(5);
    EXPECT_GT(scrolled(), 300);
    EXPECT_EQ(view.Velocity(), Vec2(0));
    EXPECT_EQ(clicks, 0);

    view.SetVerticalNormalizedPosition(1);
    Press(Middle);
    MoveTo(Middle - Vec2(0, 150));
    // Pulled 150 past the top, the list gives way by less than the finger moves, and springs back
    // to 0 once released.
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    Lift(Middle - Vec2(0, 150));
    RunFor(2);
    EXPECT_NEAR(scrolled(), 0, 1e-3);
}

TEST_F(UIControls, JoystickFloatsFeedsTheAxesAndLeavesOtherFingersTheirButtons) {
    Show(R"({ "template": "UI/Kit/Joystick" }, { "template": "UI/Kit/Button" })");
    CountClicks("Button");
    const auto axes = [] { return Vec2(Input::Axis("Horizontal"), Input::Axis("Vertical")); };
    // Taken before any touch, to check at the end that the ring returns here.
    const Vec2 rest = The("Ring").ScreenCenter();
    Press({200, 300}, 1);
    MoveTo({202, 300}, 1);
    // 2 units are too little to count, 28 give half, and the 600 upward later are held to a length
    // of 1.
    EXPECT_EQ(axes(), Vec2(0));
    MoveTo({228, 300}, 1);
    EXPECT_EQ(axes(), Vec2(0.5f, 0));
    MoveTo({200, 900}, 1);
    // Finger 1 still holds the stick. Another finger can click the button, and its tap elsewhere
    // must not take the stick over.
    Tap(Middle);
    Tap({600, 100});
    EXPECT_NEAR(glm::distance(axes(), Vec2(0, 1)), 0, 1e-5);
    EXPECT_EQ(clicks, 1);

    The("Joystick").Object().SetActive(false);
    EXPECT_EQ(axes(), Vec2(0));
    EXPECT_EQ(The("Ring").ScreenCenter(), rest);
}

TEST_F(UIControls, ChoicesExcludeEachOtherAndACheckBoxFlips) {
    Show(R"({ "template": "UI/Kit/Choice", "row": { "count": 2, "step": [200, 0, 0] } },
            { "template": "UI/Kit/Toggle", "at": [0, 200] })");
    // The second tap on Choice2 must leave it lit, whereas a second tap on the check box turns it
    // off.
    for (const char* name : {"Toggle", "Choice1", "Choice2", "Choice2"}) Tap(name);
    EXPECT_FALSE(Scenes::FindObject("Choice1/Lit"));
    EXPECT_TRUE(Scenes::FindObject("Choice2/Lit"));
    EXPECT_TRUE(The<Toggle>("Toggle").IsOn());
    Tap("Toggle");
    EXPECT_FALSE(The<Toggle>("Toggle").IsOn());
}

TEST_F(UIControls, SliderFollowsTheFingerWithinItsRange) {
    Show(R"({ "template": "UI/Kit/Slider", "Slider": { "maxValue": 8, "wholeNumbers": true } })");
    Press(Middle + Vec2(70, 0));
    EXPECT_EQ(The<Slider>("Slider").Value(), 6);
    // The handle snaps to the value instead of staying under the finger at 70. 6 of 8 is 0.75, a
    // quarter of the travel past the middle, so 64 means a travel of 256.
    EXPECT_EQ(The("Handle").ScreenCenter(), Middle + Vec2(64, 0));
    EXPECT_FLOAT_EQ(The("Fill").Size().x, The("Track").Size().x * 0.75f);
    // The finger is now far below the slider, but the drag goes on following its x and stops at
    // the maximum.
    MoveTo({719, 0});
    EXPECT_EQ(The<Slider>("Slider").Value(), 8);
}

TEST_F(UIControls, InputFieldEditsWholeCharactersUntilATouchElsewhere) {
    Show(R"({ "template": "UI/Kit/InputField", "InputField": { "characterLimit": 4 } })");
    std::string ended;
    The<InputField>("InputField").OnEndEdit.Subscribe(Forever, [&](const std::string& text) { ended = text; });
    Tap(Middle);
    // Four characters fit, so c is dropped. Left puts the caret before b, and Backspace removes 근
    // whole, although it takes three bytes in UTF-8.
    Input::Feed::Text("a당근bc");
    Step();
    for (const Key key : {Key::Left, Key::Backspace}) {
        Input::Feed::KeyDown(key);
        Step();
    }
    EXPECT_EQ(The<Label>("Text").Text(), "a당b");
    EXPECT_FALSE(The<Label>("Placeholder").IsEnabled());
    Tap({10, 10});
    EXPECT_EQ(ended, "a당b");
    EXPECT_FALSE(Input::IsTyping());
}

/// Throws from each question that the UI asks of a subclass.
class Grump : public Graphic, public LayoutSource, public DragHandler {
    LayoutSizes Measure(int) override { throw std::runtime_error("no size"); }
    bool IsHitAt(Vec2 point) const override { return point.x < 0 ? throw std::runtime_error("no hit") : true; }
    bool WantsDrag(const PointerEvent&) const override { throw std::runtime_error("no drag"); }
    void OnDrag(const PointerEvent&) override {}
    ENGINE_FIELDS(Grump, Graphic)
};
ENGINE_COMPONENT(Grump)

TEST_F(UIControls, AnExceptionInLayoutOrInAHitTestEndsThatCallAlone) {
    // A preferred width makes the layout call Measure, which throws.
    Show(R"({ "name": "Grump", "UIRect": { "size": 200 }, "Grump": {}, "SizeFitter": { "width": "Preferred" } })");
    EXPECT_EQ(TakeError("no size"), 1);
    // The rectangle is 200 wide around x 360, and IsHitAt gets a point measured from its middle:
    // 300 gives -60 and throws, while 400 gives 40 and hits.
    Tap({300, 640});
    EXPECT_EQ(TakeError("no hit"), 1);
    Press({400, 640});
    // 40 units are enough to begin a drag, which is when WantsDrag is asked.
    MoveTo({440, 640});
    EXPECT_EQ(TakeError("no drag"), 1);
}

}  // namespace
}  // namespace Engine
