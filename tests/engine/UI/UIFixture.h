/*
 * Gives UI tests a screen to fill, ways to find and measure its pieces, and a finger to touch them
 * with. Show and the finger methods each end with a Step, so their effect has been processed when
 * they return; direct changes to a component need a Step from the test where layout has to follow.
 */
#pragma once

#include <string>

#include <gmock/gmock.h>

#include "engine/Platform/Input.h"
#include "engine/Scene/Scenes.h"
#include "engine/UI/UIRect.h"
#include "tests/support/EngineTest.h"

namespace Engine {

/// One screen canvas of 720 by 1280 units, and a finger.
class UIFixture : public Testing::EngineTest {
protected:
    // The children are pasted into a JSON list, so several objects need commas between them.
    void Show(const std::string& children) {
        Scenes::Add(R"([{ "template": "UI/Kit/Screen", "children": [)" + children + "] }]");
        Step();
    }

    template <class T = UIRect>
    static T& The(std::string_view name) {
        return Find<T>(name);
    }

    static Rect OnScreen(std::string_view name) {
        const auto corners = The(name).WorldCorners();
        // Corners 0 and 2 are opposite ones, enough for a rectangle that is not turned.
        return Rect::FromCorners(Vec2(corners[0]), Vec2(corners[2]));
    }

    void Press(Vec2 point, int finger = 0) {
        Input::Feed::FingerDown(finger, point);
        Step();
    }
    void MoveTo(Vec2 point, int finger = 0) {
        Input::Feed::FingerMove(finger, point);
        Step();
    }
    void Lift(Vec2 point, int finger = 0) {
        Input::Feed::FingerUp(finger, point);
        Step();
    }
    // Press and lift fall into separate steps, so the touch is seen down before it is seen up.
    void Tap(Vec2 point) {
        Press(point);
        Lift(point);
    }
    void Tap(const char* name) { Tap(The(name).ScreenCenter()); }
};

MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << "is " << arg.x << ", " << arg.y << ", " << arg.width << " by " << arg.height;
    // The four differences are judged together as one distance, not each by itself.
    return glm::distance(Vec4(arg.x, arg.y, arg.width, arg.height), Vec4(x, y, width, height)) < 0.05f;
}

}  // namespace Engine
