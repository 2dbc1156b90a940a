#pragma once

#include <functional>

#include "engine/Core/Routine.h"
#include "engine/Core/Time.h"

/// Ready-made waits. Unlike the engine's sleeps they are tested at once, so one that is over costs no frame.
namespace Quillbarn::Util::CoroutineUtil {

/// An empty one is no condition at all.
using Predicate = std::function<bool()>;

/// With `isOr` the predicate is asked only while time remains, and otherwise only once time is up.
Engine::Routine PredicateJob(double (*clock)(), double sec, Predicate predicate, bool isOr, bool isUntil);

template <double (*Clock)()>
Engine::Routine Timed(double sec) {
    return PredicateJob(Clock, sec, {}, false, false);
}

template <double (*Clock)(), bool IsOr, bool IsUntil>
Engine::Routine Combined(double sec, Predicate predicate) {
    return PredicateJob(Clock, sec, std::move(predicate), IsOr, IsUntil);
}

Engine::Routine WaitUntil(Predicate predicate);
Engine::Routine WaitWhile(Predicate predicate);

inline constexpr auto WaitForSeconds = Timed<Engine::Time::Now>;
inline constexpr auto WaitForSecondsOrUntil = Combined<Engine::Time::Now, true, true>;
inline constexpr auto WaitForSecondsAndUntil = Combined<Engine::Time::Now, false, true>;
inline constexpr auto WaitForSecondsOrWhile = Combined<Engine::Time::Now, true, false>;
inline constexpr auto WaitForSecondsAndWhile = Combined<Engine::Time::Now, false, false>;

inline constexpr auto WaitForSecondsUnscaled = Timed<Engine::Time::UnscaledNow>;
inline constexpr auto WaitForSecondsUnscaledOrUntil = Combined<Engine::Time::UnscaledNow, true, true>;
inline constexpr auto WaitForSecondsUnscaledAndUntil = Combined<Engine::Time::UnscaledNow, false, true>;
inline constexpr auto WaitForSecondsUnscaledOrWhile = Combined<Engine::Time::UnscaledNow, true, false>;
inline constexpr auto WaitForSecondsUnscaledAndWhile = Combined<Engine::Time::UnscaledNow, false, false>;

inline constexpr auto WaitForSecondsRealtime = Timed<Engine::Time::RealNow>;
inline constexpr auto WaitForSecondsRealtimeOrUntil = Combined<Engine::Time::RealNow, true, true>;
inline constexpr auto WaitForSecondsRealtimeAndUntil = Combined<Engine::Time::RealNow, false, true>;
inline constexpr auto WaitForSecondsRealtimeOrWhile = Combined<Engine::Time::RealNow, true, false>;
inline constexpr auto WaitForSecondsRealtimeAndWhile = Combined<Engine::Time::RealNow, false, false>;

}  // namespace Quillbarn::Util::CoroutineUtil
