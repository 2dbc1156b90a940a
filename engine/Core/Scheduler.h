#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Core/Waits.h"

namespace Engine {

/// Resumes waiting routines at their moment of the frame. Only the waits and the runtime use it.
class Scheduler {
public:
    enum class Moment { PhysicsStep, Frame, EndOfFrame };

    void Wait(Routine::Frame frame, Moment moment, Condition* condition = nullptr);
    void Sleep(Routine::Frame frame, TimeBase base, double seconds);
    void Run(Moment moment);

    /// Runs the routine to its next wait, unless there is a condition and it does not hold yet. Returns whether it ran.
    static bool Resume(Routine::promise_type& routine, Condition* condition = nullptr);

private:
    struct Waiter {
        Ref<Routine::promise_type> routine;
        Condition* condition;  // inside the routine's frame, so as alive as the routine
        std::int64_t firstFrame;
    };

    struct Sleeper {
        double wakeTime;
        std::uint64_t order;
        Ref<Routine::promise_type> routine;
    };

    static Routine::promise_type& Suspend(Routine::Frame frame);
    static bool WakesLater(const Sleeper& a, const Sleeper& b);
    void WakeSleepers(TimeBase base);

    std::array<std::vector<Waiter>, 3> waiters;    // by Moment
    std::array<std::vector<Sleeper>, 3> sleepers;  // a heap for each TimeBase
    std::vector<Waiter> due;
    std::uint64_t sleepCount = 0;
};

}  // namespace Engine
