#pragma once

#include <functional>

#include "engine/Core/Routine.h"

namespace Quillbarn::Ads {

Engine::Routine CallAfter(float seconds, std::function<void()> action);

/// Runs one wait at a time, across scene loads: a new one takes the place of the last. It ends with the timer.
class Timer {
public:
    void Start(float seconds, std::function<void()> action) { Run(CallAfter(seconds, std::move(action))); }

    void Run(Engine::Routine routine) {
        Stop();
        running = routines.Start(std::move(routine));
    }

    bool IsRunning() const { return running.IsRunning(); }
    void Stop() { routines.StopAll(); }

private:
    Engine::RoutineHandle running;
    Engine::RoutineGroup routines;
};

}  // namespace Quillbarn::Ads
