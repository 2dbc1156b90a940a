/*
 * Checks that `StuckWatch` objects only to an agent that is under way and hardly moves. One agent
 * goes through four stages of 23 simulated seconds, with the watch looking once a second.
 */
#include <iostream>

#include <gmock/gmock.h>

#include "tests/support/EngineTest.h"
#include "tools/drive/Autoplayer/StuckWatch.h"
#include "tools/drive/Driver.h"

namespace Drive {
namespace {

using namespace Engine;
using namespace testing;

using StuckWatchTest = Testing::EngineTest;

TEST_F(StuckWatchTest, ObjectsOnlyToAnAgentThatTriesAndGetsNowhere) {
    LoadScene("Yard");
    Driver driver(*runtime, *clock, std::cout);
    NavAgent& agent = Find("Chef").AddComponent<NavAgent>();
    StuckWatch watch;
    // Runs on through the stages, to 23, 46, 69 and 92, so the watch sees one unbroken time.
    double now = 0;
    const auto watchAWhile = [&] {
        for (int second = 0; second < 23; ++second) {
            driver.Wait(1);
            watch.Look(++now);
        }
    };

    EXPECT_NO_THROW(watchAWhile()) << "standing";
    // At 0.05 the agent covers at most 1.15 of the 4 units in 23 s, so it is still under way in
    // the later stages.
    agent.SetSpeed(0.05f);
    agent.SetDestination(agent.Object().Position() + Vec3(4, 0, 0));
    EXPECT_NO_THROW(watchAWhile()) << "dawdling";
    agent.SetStopped(true);
    EXPECT_NO_THROW(watchAWhile()) << "asleep";
    agent.SetStopped(false);
    agent.SetSpeed(0.001f);
    EXPECT_THAT(watchAWhile, ThrowsMessage<Failure>(HasSubstr("Chef is stuck")));
}

}  // namespace
}  // namespace Drive
