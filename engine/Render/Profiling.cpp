#include "engine/Render/Profiling.h"

#include <chrono>

namespace Engine {
namespace {

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

ProfilingScope::ProfilingScope(ProfilingSampler& sampler) : sampler(sampler), start(Now()) {}

ProfilingScope::~ProfilingScope() {
    ++sampler.count;
    sampler.seconds += Now() - start;
}

}  // namespace Engine
