/*
 * Checks when `ReachWatch` objects to a working spot that cannot be walked to. One watch looks
 * from the gate three times while the scene changes around it: a spot with a detour, a spot still
 * inactive, and the same spot once active.
 */
#include <iostream>

#include <gmock/gmock.h>

#include "game/Interactables/WorkingSpot.h"
#include "tests/support/EngineTest.h"
#include "tools/drive/Autoplayer/ReachWatch.h"
#include "tools/drive/Driver.h"

namespace Drive {
namespace {

using namespace Engine;
using namespace testing;

using ReachWatchTest = Testing::EngineTest;

TEST_F(ReachWatchTest, ObjectsOnlyToAZoneThatComesUpWhereNoWayLeads) {
    LoadScene("Yard");
    Driver driver(*runtime, *clock, std::cout);
    driver.Wait(0.5);
    const Vec3 gate = Find("Gate").Position();
    ReachWatch watch;

    Find("Well").AddComponent<WorkingSpot>();
    EXPECT_NO_THROW(watch.Look(gate)) << "behind the wall, but a way goes round it";

    Object& island = Find("Island");
    island.SetActive(false);
    // Added while the island is inactive, so that switching it on is the only change before the
    // look that must throw.
    island.AddComponent<WorkingSpot>();
    EXPECT_NO_THROW(watch.Look(gate)) << "not up yet";
    island.SetActive(true);
    EXPECT_THAT([&] { watch.Look(gate); }, ThrowsMessage<Failure>(HasSubstr("Island cannot be walked to")));
}

}  // namespace
}  // namespace Drive
