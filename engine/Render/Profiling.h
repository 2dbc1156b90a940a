#pragma once

#include <string>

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
    explicit ProfilingScope(ProfilingSampler& sampler);
    ProfilingScope(const ProfilingScope&) = delete;
    ~ProfilingScope();

private:
    ProfilingSampler& sampler;
    double start;
};

}  // namespace Engine
