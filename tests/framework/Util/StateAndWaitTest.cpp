/*
 * Tests the state machine, the waits built on routines, delayed calls and the point tree. States
 * append to one shared trace when they start and finish, so order can be compared as text. Their
 * finish hook lets a test interfere in the middle of a change, which is when a machine may be
 * redirected, emptied or destroyed. The wait tests advance time by hand and then look at the
 * routine handles.
 */
#include "engine/Core/Time.h"
#include "engine/Core/Waits.h"
#include "framework/Util/Quadtree/PointTree.h"
#include "framework/Util/SimpleFSM/SimpleStateMachine.h"
#include "framework/Util/Waits/CoroutineUtil.h"
#include "framework/Util/Waits/CoroutineWaiter.h"
#include "framework/Util/Waits/PassFlag.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Quillbarn::Util;
using Machine = SimpleFSM::SimpleStateMachine<int>;

class Host : public Component {
public:
    void Ring() { ++rings; }
    int rings = 0;
    // Listing Ring here makes it callable by name, as the delayed calls below do.
    ENGINE_OPERATIONS(Host, Component, Ring)
};
ENGINE_COMPONENT(Host)

struct State final : SimpleFSM::SimpleState<int> {
    State(int key, std::string& trace) : key(key), trace(trace) {}
    using SimpleState::ChangeState;
    using SimpleState::ReleaseCoroutine;
    using SimpleState::StartCoroutine;
    using SimpleState::SwapCoroutine;

    int StateKey() const override { return key; }
    void _Start(const int& previous, const std::any&) override { trace += Text::Format("{0}>{1} ", previous, key); }
    void _Finish(const int&) override {
        trace += Text::Format("end{0} ", key);
        // The hook runs after the trace entry, so whatever it sets off appears behind this state's
        // end.
        if (onFinish) onFinish();
    }

    int key;
    std::string& trace;
    std::function<void()> onFinish;
};

class StateAndWaitTest : public Testing::EngineTest {
protected:
    StateAndWaitTest() {
        *states = {
            {1, one}, {2, std::make_shared<State>(2, trace)}, {3, std::make_shared<State>(3, trace)}, {4, nullptr}};
        // The members below already have their initial values when this body runs. State 4 is
        // deliberately null.
        machine.Init(states, host, {});
    }

    Host& host = Object::Create("Host").AddComponent<Host>();
    std::string trace;
    std::shared_ptr<State> one = std::make_shared<State>(1, trace);
    std::shared_ptr<Machine::StateSet> states = std::make_shared<Machine::StateSet>();
    // Declared last and therefore destroyed first, while the states and the trace they write to
    // still exist.
    Machine machine;
};

TEST_F(StateAndWaitTest, StatesAreBracketedAndRefusalsChangeNothing) {
    // Asking for the current state ends and restarts it. The null state 4 and the unknown 9 are
    // refused before anything ends, so they leave no trace. The first start names 0, the default
    // key, as the previous state.
    for (const int key : {1, 1, 4, 9, 2}) machine.ChangeState(key);
    EXPECT_EQ(trace, "0>1 end1 1>1 end1 1>2 ");
    EXPECT_EQ(TakeError("정상이 아닙니다. 변경할 상태: 4") + TakeError("찾을 수 없습니다. 변경할 상태: 9"), 2);

    // Without an owner the setup is refused, and the set from before is emptied as well.
    machine.Init(states, nullptr, {});
    EXPECT_TRUE(states->IsEmpty());
    EXPECT_FALSE(machine.IsInited());
    EXPECT_EQ(TakeError("coroutineOwner"), 1);
}

TEST_F(StateAndWaitTest, AFinishingStateMayChangeTheStateOrReleaseTheMachine) {
    // The change made inside the hook wins: on the way from 1 to 2 the machine lands in 3, and the
    // outer request for 2 is dropped. The third request then finishes 3.
    one->onFinish = [&] { one->ChangeState(3); };
    for (const int key : {1, 2, 1}) machine.ChangeState(key);
    EXPECT_EQ(std::exchange(trace, {}), "0>1 end1 1>3 end3 3>1 ");

    one->onFinish = [&] { machine.Release(); };
    machine.ChangeState(2);
    // State 2 must not start once the machine has been released during the change.
    EXPECT_EQ(trace, "end1 ");
    EXPECT_FALSE(machine.CurrentState());
}

TEST_F(StateAndWaitTest, AChangeEndsWithItsMachineOrItsStates) {
    const auto others = std::make_shared<Machine::StateSet>(Machine::StateSet{{1, one}, {2, one}});
    // New states arrive while a change to the old state 2 is under way. The change must not go on
    // with either set.
    one->onFinish = [&] { machine.Init(others, host, {}); };
    for (const int key : {1, 2}) machine.ChangeState(key);
    EXPECT_FALSE(machine.CurrentState()) << "the state that it was bound for has been released";

    auto doomed = std::make_unique<Machine>();
    doomed->Init(others, host, {});
    // The machine disappears inside its own ChangeState, which therefore may not touch any member
    // after the hook returns.
    one->onFinish = [&] { doomed.reset(); };
    for (const int key : {1, 2}) doomed->ChangeState(key);
    EXPECT_EQ(trace, "0>1 end1 0>1 end1 ");
}

TEST_F(StateAndWaitTest, AStateRunsRoutinesOnlyWhileItHasAnOwner) {
    RoutineHandle handle = one->StartCoroutine(CoroutineUtil::WaitForSeconds(5));
    const RoutineHandle first = handle;
    // Swapping stops the routine in the handle before putting the new one there, and the copy
    // taken above shows it.
    one->SwapCoroutine(handle, CoroutineUtil::WaitForSeconds(5));
    EXPECT_FALSE(first.IsRunning());

    const RoutineHandle second = handle;
    machine.Release();
    // After the release the state has no owner through which to stop the routine, so it keeps
    // running on the host.
    one->ReleaseCoroutine(handle);
    EXPECT_TRUE(second.IsRunning());
    EXPECT_FALSE(one->StartCoroutine(CoroutineUtil::WaitForSeconds(5)).IsRunning());
    EXPECT_EQ(TakeError("[SimpleFSM.SimpleState.StartCoroutine]"), 1);
}

TEST_F(StateAndWaitTest, CombinedWaitsAskTheirPredicateOnlyWhenItMatters) {
    using namespace CoroutineUtil;
    EXPECT_FALSE(host.StartRoutine(WaitForSeconds(0)).IsRunning());
    EXPECT_FALSE(host.StartRoutine(WaitWhile(nullptr)).IsRunning());
    // The wait ends when either part does, and a condition that is false from the start ends it at
    // once despite the five seconds.
    EXPECT_FALSE(host.StartRoutine(WaitForSecondsOrWhile(5, [] { return false; })).IsRunning());

    // With game time stopped, the scaled wait can't finish, while the unscaled one still can.
    Time::SetScale(0);
    int asked = 0;
    const RoutineHandle frozen = host.StartRoutine(WaitForSecondsOrUntil(0.5, [] { return false; }));
    const RoutineHandle both = host.StartRoutine(WaitForSecondsUnscaledAndUntil(0.5, [&] { return ++asked == 2; }));
    RunFor(1);
    EXPECT_TRUE(frozen.IsRunning());
    EXPECT_FALSE(both.IsRunning());
    // The predicate is first asked after the time has run out. Had it been asked from the
    // beginning, its single true at the second call would have been wasted.
    EXPECT_EQ(asked, 2);
}

TEST_F(StateAndWaitTest, OneSignalReleasesOneWaitAndATimeOutBecomesTheResult) {
    auto latch = std::make_unique<CoroutineWaiter>();
    const RoutineHandle first = host.StartRoutine(latch->Wait());
    const RoutineHandle second = host.StartRoutine(latch->Wait(60));
    PassFlag flag;
    host.StartRoutine(flag.Wait(0.09f, "waiting"));
    // One signal lets the first waiter go and leaves the second waiting, although both wait on the
    // same latch.
    latch->Signal();
    RunFor(1);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    EXPECT_EQ(flag.Result(), PassFlag::EResult::Timeout);
    EXPECT_EQ(CountLogged("waiting"), 6);

    // Destroying the latch ends the waits still pending, without their 60 seconds having passed.
    latch.reset();
    Step();
    EXPECT_FALSE(second.IsRunning());
}

TEST_F(StateAndWaitTest, ADelayedCallReplacesThePendingOne) {
    BehaviourExtensions::CancelAndInvoke(host, "Ring", 0.5f);
    // Replaces the call due at 0.5, which is why nothing has rung at 0.9. By 2.1 the ring has
    // added 1 and the separate delayed call 10.
    BehaviourExtensions::CancelAndInvoke(host, "Ring", 1);
    BehaviourExtensions::Invoke(host, CoroutineUtil::WaitForSeconds(2), [&] { host.rings += 10; });
    RunFor(0.9);
    EXPECT_EQ(host.rings, 0);
    RunFor(1.2);
    EXPECT_EQ(host.rings, 11);
    BehaviourExtensions::Invoke(host, EndOfFrame(), [&] { host.rings = 0; });
    Step();
    EXPECT_EQ(host.rings, 0);
    // An unknown operation name is refused at once and not when the delay is over.
    EXPECT_THROW(BehaviourExtensions::CancelAllAndInvoke(host, "Rign", 1), std::invalid_argument);
}

using PointTreeTest = Testing::EngineTest;

TEST_F(PointTreeTest, TheNearestItemIsSoughtInOneLeaf) {
    Quadtree::PointTree<std::string> tree({0, 0}, {4, 4}, 2);
    const auto nearby = [&tree](Vec2 point) {
        std::string item;
        return tree.TryGetNearby(point, item) ? item : "none";
    };
    tree.Add("centre", {0, 0});
    tree.Add("far", {1.9f, 1.9f});
    // Lies outside the area, which reaches from -2 to 2, and is reported. The message rounds 0.125
    // up to 0.13.
    tree.Add("lost", {5, 0.125f});
    EXPECT_EQ(TakeError("pos: (5.00, 0.13)"), 1);
    EXPECT_EQ(nearby({-1, -1}), "centre");
    // The centre is closer to this point but belongs to the lower left leaf, and the search does
    // not look into neighbouring leaves.
    EXPECT_EQ(nearby({0.1f, 0.1f}), "far");
    EXPECT_EQ(nearby({1, -1}), "none");

    // Adding a known item moves it. It is now nearer to (-1, -1) than the centre is, and its old
    // corner is empty.
    tree.Add("far", {-0.9f, -0.9f});
    EXPECT_EQ(nearby({-1, -1}), "far");
    tree.Remove("far");
    EXPECT_EQ(nearby({1, 1}), "none");
    tree.Clear();
    EXPECT_EQ(nearby({-1, -1}), "none");

    Quadtree::PointTree<int> flat({0, 0}, {1, 1}, 1);
    int item = 0;
    // NaN fails every comparison, so such a point belongs to no leaf and must not be found later.
    flat.Add(7, {std::nanf(""), 0});
    EXPECT_FALSE(flat.TryGetNearby({0, 0}, item));
}

}  // namespace
