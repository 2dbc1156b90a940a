#pragma once

#include <cstdint>

namespace Engine {

/// Holds a loop to the screen's target frame rate by sleeping.
class FramePacer {
public:
    FramePacer();

    /// Sleeps until the next frame is due and returns the seconds since the last call.
    float WaitForNextFrame();

    /// Forgets the time that has passed, as after a pause.
    void Restart();

private:
    int64_t lastFrame = 0;  // nanoseconds on the steady clock
    int64_t due = 0;
};

}  // namespace Engine
