/*
 * Moves two trigger bodies through a door part in a set order and checks the yaw of its leaf after
 * each move.
 */
#include "../FloorTest.h"

namespace Pebblewick::Tinderfall {
namespace {

using namespace Engine;

TEST_F(FloorTest, ADoorSwingsAwayFromTheFirstComerAndShutsBehindTheLast) {
    Scenes::Add(R"([{"template": "Floor/Parts/Door"},
                    {"name": "Comer", "at": [0, 0, 9], "row": {"count": 2, "step": [0, 0, 1]}, "DoorTrigger": {},
                     "SphereCollider": {"radius": 0.2, "isTrigger": true, "isMoving": true}}])");
    const struct {
        const char* who;
        float z;
        float angle;
    } moves[] = {
        {"Comer1", 0.8f, 90}, {"Comer2", -0.8f, 90}, {"Comer1", 9, 90}, {"Comer2", 9, 0}, {"Comer1", -0.8f, -90}};
    // Comer1 leaves while Comer2 is still inside, so the leaf holds 90 until the second one is
    // away too.
    for (const auto& [who, z, angle] : moves) {
        Find(who).SetPosition({0.5f, 0.5f, z});
        RunFor(0.7);
        // DeltaAngle compares around the circle, so a leaf read as 270 matches -90.
        EXPECT_NEAR(DeltaAngle(angle, Find("Leaf").LocalEulerAngles().y), 0, 0.1f) << who << " at " << z;
    }
}

}  // namespace
}  // namespace Pebblewick::Tinderfall
