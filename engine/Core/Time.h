#pragma once

#include <cstdint>
#include <memory>

#include "engine/Core/DateTime.h"

namespace Engine {

class Clock;

/// The game's clocks, in seconds. Real and calendar time may be read from any thread, the rest from the main one.
class Time {
public:
    static constexpr float PhysicsDelta = 0.02f;
    static constexpr float LongestFrame = 1.f / 3;

    /// Game time since the last frame; inside a physics step, that step's length.
    static float Delta() { return state.inPhysicsStep ? PhysicsDelta : state.delta; }
    static float UnscaledDelta() { return state.unscaledDelta; }
    /// Game time at the start of this frame. It runs at the time scale.
    static double Now() { return state.now; }
    static double UnscaledNow() { return state.unscaledNow; }
    /// Game time of the latest physics step.
    static double PhysicsNow() { return static_cast<double>(state.physicsSteps) * PhysicsDelta; }
    static std::int64_t FrameCount() { return state.frames; }

    static float Scale() { return state.scale; }
    /// Held to 0..100; takes effect with the next frame.
    static void SetScale(float scale);

    /// Since the runtime started. It also runs within a frame and while the app is paused.
    static double RealNow();
    static DateTime Utc();
    static DateTime Local();
    static int UtcOffsetSeconds();

private:
    friend class Runtime;

    struct State {
        double now;
        double unscaledNow;
        float delta;
        float unscaledDelta;
        float scale;
        std::int64_t frames;
        std::int64_t physicsSteps;
        bool inPhysicsStep;
    };

    static void Restart(std::shared_ptr<Clock> source);
    static void BeginFrame(float seconds);
    /// Enters the next physics step if one is due; otherwise leaves the last and returns false.
    static bool NextPhysicsStep();

    static State state;
};

}  // namespace Engine
