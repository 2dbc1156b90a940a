#pragma once

#include "engine/Platform/FramePacer.h"
#include "engine/Runtime.h"

/// Runs the game in the open window, in real time. It is paused while the window is in the background.
class WindowLoop {
public:
    explicit WindowLoop(Engine::Runtime& runtime) : runtime(runtime) {}

    /// Sleeps until a frame is due, and runs and shows it.
    void Turn();

private:
    Engine::Runtime& runtime;
    Engine::FramePacer pacer;
};
