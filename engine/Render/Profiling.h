#pragma once

#include <string>

#include "engine/Core/Clock.h"

namespace Engine {

/// Adds up the processor time that a named stretch of drawing takes.
struct ProfilingSampler {
    std::string name;
    int count = 0;
    double seconds = 0.;
};

/// Counts its own lifetime into a sampler.
class ProfilingScope {
public:
    explicit ProfilingScope(ProfilingSampler& sampler) : sampler(sampler) {}
    ProfilingScope(const ProfilingScope&) = delete;
    ~ProfilingScope();

private:
    ProfilingSampler& sampler;
    SystemClock stopwatch;
};

}  // namespace Engine
