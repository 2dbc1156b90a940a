/*
 * Adds single machines to an opened Restaurant01 and checks what unlocking them shows, hides and
 * moves.
 */
#include "../FloorTest.h"
#include "floor/Scripts/Unlockables/Unlockable.h"

namespace Pebblewick::Tinderfall {
namespace {

using namespace Engine;

TEST_F(FloorTest, AFryerMovesOneKindOfPropAtEachLevel) {
    Open({});
    Scenes::Add(R"([{"template": "Floor/Stations/Fryer"}])");
    const char* props[] = {"Fryer/Ring1", "Fryer/Floating/Ring1", "Fryer/Belt/Doughnut1"};
    for (const char* moving : props) {
        // Each Unlock raises the fryer by one level, so the props are listed in level order.
        Find<Unlockable>("Fryer").Unlock(true);
        // This compares pointers, which works because both come from the same array.
        for (const char* prop : props) EXPECT_EQ(Find(prop).IsActive(), prop == moving) << prop;
        const Vec3 start = Find(moving).Position();
        // A second round shows that the prop keeps cycling rather than moving out and back once.
        for (int round = 0; round < 2; ++round) {
            EXPECT_TRUE(RunUntil([&] { return distance(Find(moving).Position(), start) > 0.5f; }, 6)) << moving;
            EXPECT_TRUE(RunUntil([&] { return distance(Find(moving).Position(), start) < 0.1f; }, 6)) << moving;
        }
    }
}

TEST_F(FloorTest, ALotStandsInForAMachineUntilItIsBought) {
    Open({});
    Scenes::Add(R"([{"name": "Corner", "children": [{"template": "Floor/Stations/Grill", "at": [3, 0, 4]}]}])");
    // The lot is the grill's sibling, so unlocking the grill has to switch off an object outside
    // its own subtree.
    const Object& lot = Find("Corner/Lot");
    EXPECT_TRUE(lot.IsActiveInScene());
    EXPECT_LT(distance(lot.Position(), Vec3(3, 0, 4)), 1);
    Find<Unlockable>("Corner/Grill").Unlock(true);
    EXPECT_FALSE(lot.IsActiveInScene());
}

}  // namespace
}  // namespace Pebblewick::Tinderfall
