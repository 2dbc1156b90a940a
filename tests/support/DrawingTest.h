#pragma once

#include "engine/Render/Bitmap.h"
#include "tests/support/EngineTest.h"

namespace Testing {

/// A small square screen that shows the ground from -5 to 5 from straight above, on a blue background.
class DrawingTest : public EngineTest {
protected:
    static constexpr std::uint32_t Background = 0x0000FF;

    DrawingTest();

    /// Adds objects, given as the elements of a scene's list of children.
    static void Add(const std::string& objects);
    /// Takes a new picture.
    void Shoot();
    /// The picture's pixel over that point of the ground.
    Engine::Pixel At(float x, float z) const;
    /// Whether that pixel has the colour 0xRRGGBB.
    ::testing::AssertionResult Shows(float x, float z, std::uint32_t rgb, int tolerance = 3) const;

    Engine::Bitmap picture;
};

}  // namespace Testing
