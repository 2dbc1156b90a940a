/*
 * Starts routines on a component and steps the engine by frames, checking when they resume and
 * what ends them. The routines leave marks in a shared trace, whose text shows how many stretches
 * ran and in which order. Starting a routine runs it up to its first wait at once, so the trace
 * may hold a mark before any step is made. The handle returned by StartRoutine tells whether it is
 * still running and can stop it or be awaited.
 */
#include "engine/Core/Time.h"
#include "engine/Core/Waits.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;

class Cook : public Component {
public:
    Routine Stir(std::string mark) {
        while (true) {
            trace += mark;
            co_await NextFrame();
        }
    }

    Routine Simmer(Sleep wait) {
        co_await wait;
        trace += "done";
    }

    Routine CountSteps() {
        while (true) {
            // Waits before counting, so starting the routine adds nothing by itself.
            co_await NextPhysicsStep();
            ++steps;
        }
    }

    Routine AwaitOther(RoutineHandle other) {
        co_await other;
        trace += "after other";
    }

    Routine Chop() {
        trace += "chop ";
        co_return;
    }

    Routine Prepare() {
        co_await Chop();
        co_await Until([this] { return ready; });
        trace += "serve";
    }

    Routine Burn() {
        co_await NextFrame();
        throw std::runtime_error("burnt");
    }

    Routine Supervise() {
        co_await Burn();
        trace += "unreachable";
    }

    Routine End(std::function<void()> ending) {
        // The first stretch runs inside StartRoutine, before the caller has stored the handle.
        // Without this wait an ending that stops itself would use a handle not yet assigned.
        co_await NextFrame();
        ending();
        // Still runs after the ending, since a routine that is stopped from within goes on to its
        // next wait.
        trace += "last words";
        co_await NextFrame();
        trace += " unreachable";
    }

    // Static, so that a routine can still write to it once its owner has been destroyed. The
    // fixture clears it before each test.
    static inline std::string trace;
    bool ready = false;
    int steps = 0;
};
ENGINE_COMPONENT(Cook)

class RoutineTest : public Testing::EngineTest {
protected:
    RoutineTest() { Cook::trace.clear(); }
    Cook& cook = Object::Create("Cook").AddComponent<Cook>();
};

TEST_F(RoutineTest, TheFirstStretchRunsAtOnceAndNestingCostsNoFrame) {
    cook.ready = true;
    // Nothing has to be waited for: the nested routine and the condition already met both pass
    // within the call.
    EXPECT_FALSE(cook.StartRoutine(cook.Prepare()).IsRunning());
    EXPECT_EQ(Cook::trace, "chop serve");

    cook.ready = false;
    const RoutineHandle waiting = cook.StartRoutine(cook.Prepare());
    Step(3);
    EXPECT_TRUE(waiting.IsRunning());
    cook.ready = true;
    Step();
    EXPECT_FALSE(waiting.IsRunning());
    // Stopping a routine that has already ended must do no harm.
    waiting.Stop();
}

TEST_F(RoutineTest, EachSleepFollowsItsClock) {
    // At half scale a game second takes 120 frames and an unscaled one 60. The steps add up to 59,
    // 60, 61 and 120.
    Time::SetScale(0.5f);
    const RoutineHandle game = cook.StartRoutine(cook.Simmer(Seconds(1)));
    const RoutineHandle unscaled = cook.StartRoutine(cook.Simmer(UnscaledSeconds(1)));
    const RoutineHandle real = cook.StartRoutine(cook.Simmer(RealSeconds(30)));
    Step(59);
    EXPECT_TRUE(unscaled.IsRunning());
    Step();
    EXPECT_FALSE(unscaled.IsRunning());
    // Moves the real clock by hand, so 30 real seconds pass without any frames.
    clock->Advance(30);
    Step();
    EXPECT_FALSE(real.IsRunning());
    EXPECT_TRUE(game.IsRunning());
    Step(59);
    EXPECT_FALSE(game.IsRunning());
}

TEST_F(RoutineTest, APhysicsWaitCountsStepsAndAnotherRoutineIsAwaitedUntilItEnds) {
    cook.StartRoutine(cook.CountSteps());
    EXPECT_EQ(cook.steps, 0);
    // The counts fit a step of 0.02 s with the rest carried over: 0.05 gives 2 and leaves 0.01,
    // which the next 0.01 fills up to a third.
    const std::pair<float, int> frames[] = {{0.05f, 2}, {0.01f, 3}, {0.005f, 3}, {0.1f, 8}};
    for (const auto& [length, steps] : frames) {
        runtime->Frame(length);
        EXPECT_EQ(cook.steps, steps) << "after a frame of " << length << " s";
    }

    const RoutineHandle simmer = cook.StartRoutine(cook.Simmer(Seconds(0.5)));
    const RoutineHandle waiter = cook.StartRoutine(cook.AwaitOther(simmer));
    RunFor(0.4);
    EXPECT_EQ(Cook::trace, "");
    RunFor(0.2);
    EXPECT_EQ(Cook::trace, "doneafter other");
    EXPECT_FALSE(waiter.IsRunning());

    Cook::trace.clear();
    cook.StartRoutine(cook.AwaitOther(simmer));
    EXPECT_EQ(Cook::trace, "after other") << "an ended routine is not waited for";
}

TEST_F(RoutineTest, DeactivationEndsRoutinesButDisablingDoesNot) {
    cook.StartRoutine(cook.Stir("s"));
    cook.SetEnabled(false);
    Step(2);
    cook.Object().SetActive(false);
    cook.StartRoutine(cook.Stir("never"));
    cook.Object().SetActive(true);
    Step(2);
    // One mark comes from the start and two from the steps while disabled. After deactivation
    // neither the old routine nor the one started meanwhile may add more.
    EXPECT_EQ(Cook::trace, "sss");
}

TEST_F(RoutineTest, ARoutineMayStopItselfOrDeactivateOrDestroyItsOwner) {
    RoutineHandle self;
    // Destroying comes last because the loop uses the same object again. The deactivation before
    // it is undone at the top of the loop.
    const std::function<void()> endings[] = {
        [&] { self.Stop(); },
        [&] { cook.Object().SetActive(false); },
        [&] { cook.Object().Destroy(); },
    };
    for (const auto& ending : endings) {
        Cook::trace.clear();
        cook.Object().SetActive(true);
        self = cook.StartRoutine(cook.End(ending));
        Step(3);
        EXPECT_EQ(Cook::trace, "last words");
        EXPECT_FALSE(self.IsRunning());
    }
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeNestAndNoOtherRoutine) {
    const RoutineHandle nest = cook.StartRoutine(cook.Supervise());
    cook.StartRoutine(cook.Stir("s"));
    Step(2);
    EXPECT_FALSE(nest.IsRunning());
    // The other routine marks its start and both steps, including the one in which the nest fails.
    EXPECT_EQ(Cook::trace, "sss");
    EXPECT_EQ(TakeError("burnt"), 1);
}

}  // namespace
