#include "app/WindowLoop.h"

#include "engine/Platform/Window.h"
#include "engine/Render/Graphics.h"

using namespace Engine;

namespace {

void Draw() {
    Graphics::DrawFrame();
    Window::Present();
}

}  // namespace

void WindowLoop::Turn() {
    const float seconds = pacer.WaitForNextFrame();
    Window::PollEvents();
    runtime.SetPaused(!Window::IsInForeground());
    if (Window::IsInForeground()) return runtime.Frame(seconds, Draw);

    // Nothing moves in the background, but the window is still painted when it is uncovered or resized.
    if (Window::WaitForEvent()) Draw();
    pacer.Restart();
}
