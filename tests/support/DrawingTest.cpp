/*
 * Sets up the camera and screen for drawing tests, takes pictures and reads their pixels by ground
 * position. At() and Shows() read what the last Shoot() took.
 */
#include "tests/support/DrawingTest.h"

#include <cstdlib>

#include "engine/Platform/Screen.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Graphics.h"

namespace Testing {

using namespace Engine;

DrawingTest::DrawingTest() {
    Screen::SetDisplaySize({200, 200});
    // Ten metres fill 200 pixels, so x = 2.5 lies 50 pixels from the middle.
    Add(R"({"name": "Camera", "at": [0, 20, 0], "turn": [90, 0, 0],
            "Camera": {"orthographic": true, "orthographicSize": 5, "farClip": 40, "background": "#0000FF"}})");
}

void DrawingTest::Add(const std::string& objects) {
    Scenes::Add(R"({"children": [)" + objects + "]}");
}

void DrawingTest::Shoot() {
    picture = Graphics::Screenshot();
}

Pixel DrawingTest::At(float x, float z) const {
    const Vec3 point = Camera::Main()->WorldToScreenPoint({x, 0, z});
    return picture.At(FloorToInt(point.x), FloorToInt(point.y));
}

::testing::AssertionResult DrawingTest::Shows(float x, float z, std::uint32_t rgb, int tolerance) const {
    const Pixel pixel = At(x, z);
    for (int channel = 0; channel < 3; ++channel) {
        // Red is in the top byte: 0xFF7F17 gives 255, 127 and 23.
        if (std::abs(pixel[channel] - static_cast<int>(rgb >> (16 - 8 * channel) & 0xFF)) <= tolerance) continue;
        // The plus signs print the channels as numbers, not as characters.
        return ::testing::AssertionFailure() << "it shows " << +pixel[0] << ", " << +pixel[1] << ", " << +pixel[2];
    }
    return ::testing::AssertionSuccess();
}

}  // namespace Testing
