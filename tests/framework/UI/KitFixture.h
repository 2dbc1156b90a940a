#pragma once

#include <cstdlib>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/Render/Graphics.h"
#include "tests/support/EngineTest.h"
#include "tools/drive/Driver.h"

namespace Quillbarn {

/// A running engine under the driver's fingers.
class KitFixture : public Testing::EngineTest {
protected:
    void Play(std::string_view script) { Drive::Driver(*runtime, *clock, printed).Run(script); }

    /// Draws the screen. To look at the pictures, name a folder for them in HONEYRILL_PICTURES.
    static Engine::Bitmap Shoot(const std::string& name) {
        Engine::Bitmap picture = Engine::Graphics::Screenshot();
        if (const char* folder = std::getenv("HONEYRILL_PICTURES")) picture.SavePng(folder + ("/" + name + ".png"));
        return picture;
    }

private:
    std::ostringstream printed;
};

}  // namespace Quillbarn
