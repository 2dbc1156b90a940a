/*
 * Real time runs on the steady clock from the moment a SystemClock is made, so setting the
 * system's date does not disturb it, while calendar time and the UTC offset are read afresh on
 * each call. A SimulatedClock derives its calendar from a start plus the time advanced.
 */
#include "engine/Core/Clock.h"

#include <chrono>
#include <ctime>

#include "engine/Core/Math.h"

namespace Engine {
namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SystemClock::SystemClock() : start(SteadySeconds()) {}

double SystemClock::RealSeconds() const {
    return SteadySeconds() - start;
}

std::int64_t SystemClock::UnixMicroseconds() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

std::int64_t SimulatedClock::UnixMicroseconds() const {
    // Both parts are in seconds: a start of 1'772'442'000 with 0.5 elapsed gives
    // 1'772'442'000'500'000.
    return TruncateToLong((start + elapsed) * 1e6);
}

}  // namespace Engine
