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

}  // namespace

FramePacer::FramePacer() {
    Restart();
}

float FramePacer::WaitForNextFrame() {
    const int rate = Screen::TargetFrameRate() > 0 ? Screen::TargetFrameRate() : Window::RefreshRate();
    // Counting from the last deadline keeps oversleeping from adding up; a late frame is not made up for.
    due = std::max(due + Second / rate, SteadyNow());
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
