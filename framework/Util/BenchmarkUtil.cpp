/*
 * Measures elapsed time between two readings of the steady clock and logs it in milliseconds and
 * in ticks. The Check overloads take a stamp, run the job in a loop and hand over to Record, so
 * the cost of the loop and of the calls is part of the result. CheckStamp serves code that times
 * itself in laps, each starting from the stamp that the last one returned.
 */
#include "framework/Util/BenchmarkUtil.h"

#include <chrono>

#include "engine/Core/Log.h"
#include "engine/Core/Text.h"

namespace Quillbarn::Util::BenchmarkUtil {

using namespace Engine;

namespace {

constexpr std::int64_t TicksPerMillisecond = 1'000'000;
constexpr bool IsHighResolution = std::ratio_less_equal_v<std::chrono::steady_clock::period, std::micro>;

std::int64_t TicksSince(std::int64_t stamp) {
    // The subtraction is unsigned because a signed one could overflow on an arbitrary stamp, which
    // is undefined.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(GetStamp()) - static_cast<std::uint64_t>(stamp));
}

}  // namespace

std::int64_t GetStamp() {
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t CheckStamp(std::string_view tag, std::int64_t stamp) {
    const std::int64_t ticks = TicksSince(stamp);
    // Whole milliseconds only: 1,999,999 ticks print as 1 ms, and the tick count shows the rest.
    Log(Text::Format("[{0}] {1} : {2} ms, {3} ticks, isHighResolution {4}", TAG, tag, ticks / TicksPerMillisecond,
                     ticks, IsHighResolution));
    // A new reading, so that the time spent on logging does not count toward the next lap.
    return GetStamp();
}

void Record(std::string_view tag, unsigned count, std::int64_t stamp) {
    const std::int64_t ticks = TicksSince(stamp);
    Log(Text::Format("[{0}] {1} : {2} ms, {3} ticks, {4} times, isHighResolution {5}", TAG, tag,
                     ticks / TicksPerMillisecond, ticks, count, IsHighResolution));
}

void Log(std::string_view msg) {
    Engine::Log::Info(msg);
}

void LogAssert(std::string_view msg) {
    Engine::Log::Error(msg);
}

void Check(std::string_view tag, unsigned count, const std::function<void(unsigned)>& job) {
    if (!job) return LogAssert(Text::Format("[{0}] {1} : job is null", TAG, tag));
    const std::int64_t stamp = GetStamp();
    for (unsigned i = 0; i < count; ++i) job(i);
    Record(tag, count, stamp);
}

void Check(std::string_view tag, unsigned count, const std::function<void()>& job) {
    const std::function<void(unsigned)> indexed = [&job](unsigned) { job(); };
    // The wrapper itself is never empty, so the job is tested here; a null reaches the indexed
    // overload, which logs it.
    Check(tag, count, job ? indexed : nullptr);
}

}  // namespace Quillbarn::Util::BenchmarkUtil
