/*
 * Puts free functions in front of one shared `TimeTracker`, which `Initialize` creates and nothing
 * here removes, so readers still get the final record after `Quit`. Each reader copies the whole
 * record under the tracker's own lock and parses what it needs; two calls in a row may therefore
 * see different ticks.
 */
#include "framework/Core/AnalyticsV2/Session/SessionTimeTracker.h"

#include <stdexcept>

#include "engine/Core/Global.h"
#include "framework/Core/AnalyticsV2/Session/TimeTracker.h"

namespace Quillbarn::Analytics::Session::SessionTimeTracker {
namespace {

std::mutex LockObj;

/// Null before `Initialize`.
TimeTracker* Instance() {
    // Covers only the lookup. The pointer outlives the lock because the optional, once filled, is
    // not emptied or refilled.
    const std::scoped_lock lock(LockObj);
    auto& _timeTracker = Engine::Global<std::optional<TimeTracker>>();
    return _timeTracker ? &*_timeTracker : nullptr;
}

SessionData Data() {
    if (const TimeTracker* tracker = Instance()) return tracker->Data();
    throw std::logic_error("SessionTimeTracker instance has not been initialized.");
}

}  // namespace

void Initialize() {
    const std::scoped_lock lock(LockObj);
    auto& _timeTracker = Engine::Global<std::optional<TimeTracker>>();
    // Built in place, as a tracker holds a mutex and cannot be moved. A second one would count
    // into the same file.
    if (!_timeTracker) _timeTracker.emplace();
}

void Pause() {
    if (TimeTracker* tracker = Instance()) tracker->Pause();
}

void Resume() {
    if (TimeTracker* tracker = Instance()) tracker->Resume();
}

void Quit() {
    if (TimeTracker* tracker = Instance()) tracker->Stop();
}

int GetSessionCount() {
    return Data().sessionCount;
}

double GetTotalPlayTimeSeconds() {
    return Data().TotalPlayTimeSpan().TotalSeconds();
}

double GetUserTotalPlayTimeSeconds() {
    return Data().UserTotalPlayTimeSpan().TotalSeconds();
}

double GetTodayPlayTimeSeconds() {
    return Data().TodayPlayTimeSpan().TotalSeconds();
}

double GetElapsedTimeSeconds() {
    return Data().ElapsedTimeSpan().TotalSeconds();
}

Engine::DateTime GetSessionStartTimeDateTime() {
    return Data().SessionStartTimeDateTime();
}

}  // namespace Quillbarn::Analytics::Session::SessionTimeTracker
