#pragma once

#include <limits>

#include "engine/Core/Routine.h"

namespace Quillbarn::Util {

/// A latch: each signal lets one wait end, also one that begins later. A wait ends too when the latch is destroyed.
class CoroutineWaiter : public Engine::Tracked {
public:
    void Signal() { _isWait = false; }
    /// The time-out is in real time. The caller cannot tell it from a signal.
    Engine::Routine Wait(float timeoutSec = std::numeric_limits<float>::infinity()) { return Await(this, timeoutSec); }

private:
    static Engine::Routine Await(Engine::Ref<CoroutineWaiter> latch, float timeoutSec);

    bool _isWait = true;
};

}  // namespace Quillbarn::Util
