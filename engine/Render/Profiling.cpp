/*
 * Adds a scope's elapsed time and one count when it ends.
 */
#include "engine/Render/Profiling.h"

namespace Engine {
ProfilingScope::~ProfilingScope() {
    ++sampler.count;
    sampler.seconds += stopwatch.RealSeconds();
}

}  // namespace Engine
