#pragma once

#include <functional>
#include <limits>

#include "engine/Core/Event.h"

/// Measures frames a second, in real time, and writes them into the overlay's line "FPS".
namespace Quillbarn::Util::FrameHelper {

struct Values {
    bool Visible = false;  ///< Kept for callers; the meter ignores it.
    float FPS = 0;
    float MinFPS = std::numeric_limits<float>::max();
    float MaxFPS = 0;
    float AvgFPS = 0;
    float OldAvgFPS = 0;       ///< The average that was last announced.
    bool ValidAvgFPS = false;  ///< Enough frames have been averaged.
};

/// Starts the meter, which then runs as long as the runtime. With `useAvg` it averages the last `avgCount` frames.
void Init(bool useAvg, int avgCount);
Values& Current();
/// Starts the least and the greatest rate afresh.
void Clear();

/// A listener hears the average whenever that has moved by 1 or more.
Engine::Subscription AddOnChangeFrameListener(Engine::Owner owner, std::function<void(float)> listener);
void RemoveOnChangeFrameListener(Engine::Subscription listener);
void RemoveallOnChangeFrameListeners();

}  // namespace Quillbarn::Util::FrameHelper
