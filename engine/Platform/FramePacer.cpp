#include "engine/Platform/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Platform/Screen.h"
#include "engine/Platform/Window.h"

namespace Engine {

namespace {

constexpr int64_t Second = 1'000'000'000;

int64_t SteadyNow() {
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int64_t FramePeriod() {
    const int displayRate = Window::RefreshRate();
    const int rate = Screen::TargetFrameRate() > 0 ? Screen::TargetFrameRate() : displayRate;
    // Where the display sets the same pace, coming a little early keeps the two from drifting into a lost frame.
    const bool displayPaces = Screen::VerticalSync() && rate == displayRate;
    return (displayPaces ? Second * 99 / 100 : Second) / rate;
}

}  // namespace

FramePacer::FramePacer() {
    Restart();
}

float FramePacer::WaitForNextFrame() {
    // Counting from the last deadline keeps oversleeping from adding up; a late frame is not made up for.
    due = std::max(due + FramePeriod(), SteadyNow());
    std::this_thread::sleep_for(std::chrono::nanoseconds(due - SteadyNow()));

    const int64_t now = SteadyNow();
    const float elapsed = static_cast<float>(now - lastFrame) / Second;
    lastFrame = now;
    return elapsed;
}

void FramePacer::Restart() {
    lastFrame = due = SteadyNow();
}

}  // namespace Engine
