/*
 * Poses an arm by animation, draws a tool held by its hand, and checks both the picture and the
 * tool's scene position.
 */
#include "tests/support/DrawingTest.h"

namespace {

using JointAttachmentTest = Testing::DrawingTest;

TEST_F(JointAttachmentTest, IsDrawnOnThePosedJointAndLeavesTheSceneAsItWas) {
    Add(R"({"name": "Arm", "at": [0, 0, -1],
        "ModelRenderer": {"model": {"joint": "arm", "parts": [{"joint": "handR", "box": 0.1, "at": [0, 0, 2]}]}},
        "Animator": {"controller": {"layers": [[{"clip": {"joints": {"arm": {"turn": [0, 90, 0]}}}}]]}},
        "children": [{"name": "Tool", "at": [0, 0, 1], "JointAttachment": {},
                      "ModelRenderer": {"model": {"box": 0.5, "color": "#FF0000", "surface": "Unlit"}}}]})");
    Step();
    Shoot();
    // The 90 degree turn swings the hand's 2 and the tool's 1 from z to x: 2 + 1 = 3.
    EXPECT_TRUE(Shows(3, -1, 0xFF0000));
    EXPECT_TRUE(Shows(0, 0, Background));
    EXPECT_TRUE(Testing::Near(Find("Tool").Position(), {0, 0, 0}));
}

}  // namespace
