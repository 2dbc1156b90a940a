/*
 * Records hook calls as text and compares whole lists, so a missing, extra or misplaced call fails
 * a test. Witness notes its hooks under a label given in the scene's JSON, and Phases notes the
 * stages of a frame. Both append to one shared list, which TakeCalls returns and empties, so a
 * test that does not care about its setup takes those calls first. Some calls are expected inside
 * the function that causes them, others only after a Step.
 */
#include <gmock/gmock.h>

#include "engine/Animation/Tween.h"
#include "engine/Core/Time.h"
#include "engine/Core/Waits.h"
#include "engine/Scene/Templates.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::Near;

// Shared by the whole file, because components built from JSON have no link to the test. The
// fixture clears it, since ending one test can add calls that would show up in the next.
std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

/// Notes each hook under its label, and misbehaves on request.
class Witness : public Component {
public:
    std::string label;
    // Compared with the hook's word, such as "frame". Empty matches no hook.
    std::string throwsIn;
    bool hidesItself = false;
    Ref<Witness> other;
    // Absent from the field list below, so a scene cannot set it. It keeps what OnCreate read, to
    // show whether the other object was already loaded by then.
    std::string otherAtCreation;

private:
    void Note(const std::string& hook) {
        calls.push_back(label + " " + hook);
        // Thrown after the note, so the list also holds the call that failed.
        if (hook == throwsIn) throw std::runtime_error("burnt");
    }

    void OnCreate() override {
        Note("create");
        if (other) otherAtCreation = other->label;
        if (hidesItself) Object().SetActive(false);
    }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }

    ENGINE_FIELDS(Witness, Component, label, throwsIn, hidesItself, other)
};
ENGINE_COMPONENT(Witness)

class Phases : public Component {
    void OnFirstFrame() override {
        calls.emplace_back("first");
        StartRoutine(AtEnd());
        // A delay of 0 does not run the tween at once: it waits for the tween phase of this frame,
        // which follows the routines.
        Tweens::After(this, 0, [] { calls.emplace_back("tween"); });
    }
    // Inside a physics step Delta must be the fixed 0.02 and not the length of the frame.
    void OnPhysicsStep() override { calls.emplace_back(Time::Delta() == 0.02f ? "physics" : "wrong step"); }
    void OnFrame() override { calls.emplace_back("frame"); }
    void OnLateFrame() override { calls.emplace_back("late"); }
    // Begun before the first frame, so NextFrame resumes within that frame, after OnFrame.
    void OnCreate() override { StartRoutine(Next()); }

    Routine Next() {
        co_await NextFrame();
        calls.emplace_back("routine");
    }
    Routine AtEnd() {
        co_await EndOfFrame();
        calls.emplace_back("end");
    }
};
ENGINE_COMPONENT(Phases)

class LifecycleTest : public Testing::EngineTest {
protected:
    LifecycleTest() { calls.clear(); }
};

TEST_F(LifecycleTest, ASceneIsWholeBeforeCreationRunsInFileOrder) {
    Scenes::Add(
        R"([{ "Witness": { "label": "a", "other": "/B" }, "name": "A" }, { "name": "B", "Witness": { "label": "b" } }])");
    // A is created before B and still sees B's label, so the fields and references of the whole
    // scene are filled before the first OnCreate.
    EXPECT_EQ(Find<Witness>("A").otherAtCreation, "b");
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a create", "a enable", "b create", "b enable", "a first", "b first",
                                         "a frame", "b frame"));
}

TEST_F(LifecycleTest, AnObjectThatHidesItselfWakesItsOtherComponentsWhenShown) {
    Scenes::Add(R"([{ "name": "Cart", "Witness": [{ "label": "lock", "hidesItself": true }, { "label": "stove" }],
                      "children": [{ "Witness": { "label": "cook" } }] }])");
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("lock create"));
    // lock was created earlier and is only enabled now, while stove and cook had to wait for their
    // creation. All of it happens inside SetActive, without a frame.
    Find("Cart").SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("lock enable", "stove create", "stove enable", "cook create", "cook enable"));
}

TEST_F(LifecycleTest, ACopyIsCreatedInsideTheCallThatMakesItAndFirstFramesComeBeforeAnyFrame) {
    WriteAsset("templates/Cart.json",
               R"({ "Witness": [{ "label": "lock", "hidesItself": true }, { "label": "stove" }] })");
    Scenes::Add(R"([{ "name": "Stall", "Witness": { "label": "stall" } }])");
    Step();
    TakeCalls();

    Instantiate(Find("Stall"));
    EXPECT_THAT(TakeCalls(), ElementsAre("stall create", "stall enable"));
    Object& cart = Instantiate(Templates::Load("Cart"));
    EXPECT_THAT(TakeCalls(), ElementsAre("lock create"));
    Step();
    // The copy gets its first frame before the older stall gets its next ordinary one. The hidden
    // cart adds nothing.
    EXPECT_THAT(TakeCalls(), ElementsAre("stall first", "stall frame", "stall frame"));
    cart.SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("lock enable", "stove create", "stove enable"));
}

TEST_F(LifecycleTest, AFrameRunsItsPhasesInOrderAndCapsItsLength) {
    Object::Create("Clock").AddComponent<Phases>();
    // 0.05 s holds two physics steps of 0.02 s and leaves 0.01 s over.
    runtime->Frame(0.05f, [] { calls.emplace_back("draw"); });
    EXPECT_THAT(TakeCalls(),
                ElementsAre("first", "physics", "physics", "frame", "routine", "tween", "late", "draw", "end"));
    // A frame of 5 s counts as a third of a second in Delta, while real time moves on in full to
    // 5.05.
    runtime->Frame(5);
    EXPECT_FLOAT_EQ(Time::Delta(), 1.f / 3);
    EXPECT_NEAR(Time::RealNow(), 5.05, 1e-4);
}

TEST_F(LifecycleTest, OnlyOverriddenHooksAreCalledEvenWhenPrivate) {
    // Witness keeps its hooks private, which must not hide them from this lookup.
    const ComponentType& witness = ComponentType::Of(typeid(Witness));
    EXPECT_TRUE(witness.Overrides(Hook::Frame));
    EXPECT_FALSE(witness.Overrides(Hook::LateFrame));
    EXPECT_FALSE(witness.Overrides(Hook::TriggerStay));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndEndsReferences) {
    Scenes::Add(R"([{ "name": "A", "children": [{ "name": "B", "Witness": { "label": "b" } },
                                               { "active": false, "Witness": { "label": "never" } }] }])");
    Step();
    TakeCalls();
    const Ref<Witness> witness = Find<Witness>("B");
    // B is destroyed twice over, by itself and through its parent, but hears it once, after one
    // last frame. The inactive child was never created and so gets no destroy call.
    Find("B").Destroy();
    Find("A").Destroy();
    EXPECT_TRUE(witness);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("b frame", "b disable", "b destroy"));
    EXPECT_EQ(Scenes::ObjectCount(), 0);

    // Even with a new object of the same kind alive, the old reference must stay empty and throw
    // on use.
    Object::Create("Successor").AddComponent<Witness>();
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->IsEnabled(), MissingReference);
}

TEST_F(LifecycleTest, AnExceptionEndsThatCallAlone) {
    Scenes::Add(R"([{ "name": "A", "Witness": [{ "label": "a", "throwsIn": "frame" }, { "label": "b" }] }])");
    Step();
    TakeCalls();
    // a throws in both frames, which makes two errors: a failure does not switch it off, and b
    // runs regardless.
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a frame", "b frame"));
    EXPECT_EQ(TakeError("burnt (in Witness of \"/A\")"), 2);
}

TEST_F(LifecycleTest, KeptObjectsSurviveASceneChangeAndHearPauseAndQuit) {
    WriteAsset("scenes/Next.json", R"([{ "Witness": { "label": "new", "enabled": false } }])");
    Scenes::Add(R"([{ "name": "App", "Witness": { "label": "app" } }, { "Witness": { "label": "old" } }])");
    Find("App").SetKept(true);
    TakeCalls();
    Scenes::SetList({"First", "Next"});
    // Load only requests the change; it happens in FinishLoading. The old scene then goes before
    // the new one is created, and app, being kept, hears nothing.
    Scenes::Load(1);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    Scenes::FinishLoading();
    EXPECT_THAT(TakeCalls(), ElementsAre("old disable", "old destroy", "new create"));
    EXPECT_EQ(Scenes::ActiveIndex(), 1);

    runtime->SetPaused(true);
    // All quit calls come before the first destruction. new was never enabled, so it hears pause,
    // quit and destroy but no disable.
    runtime.reset();
    EXPECT_THAT(TakeCalls(), ElementsAre("app pause", "new pause", "app quit", "new quit", "app disable", "app destroy",
                                         "new destroy"));
}

TEST_F(LifecycleTest, PosesComposeAndSurviveAChangeOfParent) {
    EXPECT_TRUE(Near(FromEuler({90, 90, 90}) * Axis::Right, Axis::Right));  // z: to +y, x: to +z, y: back to +x
    EXPECT_TRUE(Near(ToEuler(FromEuler({20, 250, 70})), {20, 250, 70}));

    Scenes::Add(
        R"([{ "name": "Cart", "at": [1, 0, 0], "turn": 90, "scale": 2, "children": [{ "name": "Pot", "at": [0, 1, 1] }] }])");
    Object& pot = Find("Pot");
    // (0, 1, 1) doubled is (0, 2, 2). A turn of 90 takes +z to +x, which gives (2, 2, 0), and the
    // cart adds 1 to x.
    EXPECT_TRUE(Near(pot.Position(), {3, 2, 0}));
    const auto version = pot.PoseVersion();
    Find("Cart").SetPosition({0, 0, 0});
    // Nothing on the pot itself was set, but a move of its parent has to count as a change of its
    // pose.
    EXPECT_NE(pot.PoseVersion(), version);
    // The pot hangs below the cart, so this would close a loop.
    EXPECT_THROW(Find("Cart").SetParent(&pot), std::logic_error);

    pot.SetParent(nullptr);
    // Leaving the parent keeps the pose in the world, so the cart's scale and turn become the
    // pot's own.
    EXPECT_TRUE(Near(pot.LocalPosition(), {2, 2, 0}));
    EXPECT_TRUE(Near(pot.LocalScale(), Vec3(2)));
    EXPECT_TRUE(Near(pot.Forward(), Axis::Right));
}

}  // namespace
