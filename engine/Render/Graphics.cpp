/*
 * Draws a whole frame into an offscreen target, then copies it to the window or reads it back.
 * DrawFrame and Screenshot share DrawScreen, so both give the same picture and both replace the
 * statistics. The target, statistics and render scale live in one global State.
 */
#include "engine/Render/Graphics.h"

#include <algorithm>
#include <optional>

#include "engine/Core/Global.h"
#include "engine/Platform/Window.h"
#include "engine/Render/Camera.h"
#include "engine/Render/DrawHooks.h"
#include "engine/Render/Pipeline.h"

namespace Engine::Graphics {
namespace {

struct State {
    std::optional<RenderTarget> screen;
    FrameStatistics statistics;
    float renderScale = 0.f;
};

RenderTarget& ScreenTarget() {
    const glm::ivec2 size = glm::max(glm::ivec2(Screen::Width(), Screen::Height()), 1);
    std::optional<RenderTarget>& screen = Global<State>().screen;
    // Remade when the screen's size changes, and otherwise reused from frame to frame.
    if (!screen || screen->Size() != size) screen.emplace(size, RenderTarget::Buffers::ColorAndStencil);
    return *screen;
}

RenderTarget& DrawScreen(bool toWindow) {
    Window::RequireContext();
    Pipeline& pipeline = Global<Pipeline>();
    // The counters run on for good, so a frame's cost is the difference between two readings.
    const long drawsBefore = Gl::Drawn().draws;
    const long trianglesBefore = pipeline.Triangles();

    // Cameras with targets go first, so their pictures are finished before the main camera and the
    // overlay are drawn.
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->Target()) camera->Render();
    }
    RenderTarget& screen = ScreenTarget();
    // Without a main camera the overlay still gets a black background.
    screen.Clear(Colors::Black);
    if (const Camera* camera = Camera::Main()) pipeline.Draw(camera->View(), screen);
    screen.Bind();
    Global<DrawHooks>().OnOverlay.Raise(screen.Size());
    if (toWindow) screen.CopyToWindow();

    Global<State>().statistics = {static_cast<int>(Gl::Drawn().draws - drawsBefore),
                                  static_cast<int>(pipeline.Triangles() - trianglesBefore)};
    return screen;
}

}  // namespace

void DrawFrame() {
    DrawScreen(Window::IsOpen());
}

Bitmap Screenshot() {
    Bitmap picture = DrawScreen(false).Read();
    // A screen has nothing behind it, whatever alpha the blending left.
    for (Pixel& pixel : picture.Pixels()) {
        // Lays the colour over black: 200 at alpha 128 becomes 100. Alpha is overwritten only
        // after the three channels have used it.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = std::uint8_t(pixel[channel] * pixel[3] / 255);
        pixel[3] = 255;
    }
    return picture;
}

FrameStatistics Statistics() {
    return Global<State>().statistics;
}

float RenderScale() {
    return Global<State>().renderScale;
}

void SetRenderScale(float scale) {
    // Zero and below mean automatic; other values are held in range, so 0.1 becomes 0.25.
    Global<State>().renderScale = scale > 0.f ? std::clamp(scale, 0.25f, 2.f) : 0.f;
}

}  // namespace Engine::Graphics
