/*
 * Runs the session record from a background thread that ticks, saves a copy and sleeps until it is
 * asked to stop. Once that thread runs, the record is touched only under `recordLock`.
 */
#include "framework/Core/AnalyticsV2/Session/TimeTracker.h"

#include <cmath>

#include "engine/Core/Time.h"
#include "framework/Core/AnalyticsV2/SleepUnlessStopped.h"

namespace Quillbarn::Analytics::Session {

TimeTracker::TimeTracker(std::chrono::milliseconds tickLength) : _lastCheckedTime(Engine::Time::Local()) {
    _sessionData = file.LoadSessionData().value_or(SessionData::Fresh(_lastCheckedTime));
    _sessionData.StartApp(_lastCheckedTime);
    thread = std::jthread([this, tickLength](const std::stop_token& stop) { TrackSessionTime(stop, tickLength); });
}

void TimeTracker::Stop() {
    // Assigning an empty thread requests the stop and joins. This must happen before the lock is
    // taken, because a last tick may need that lock to finish.
    thread = {};
    const std::scoped_lock lock(recordLock);
    _sessionData.lastSessionEndTime = Engine::Time::Local().ToString(Engine::DateTime::RoundTrip);
    file.SaveSessionData(_sessionData);
}

SessionData TimeTracker::Data() const {
    const std::scoped_lock lock(recordLock);
    return _sessionData;
}

void TimeTracker::TrackSessionTime(const std::stop_token& stop, std::chrono::milliseconds tickLength) {
    do {
        // In a do-while loop `continue` goes to the condition, so a paused thread still sleeps
        // between checks.
        if (_isPaused) continue;
        Tick();
        // A copy is saved, so that no reader on the main thread waits for the disk.
        file.SaveSessionData(Data());
    } while (SleepUnlessStopped(stop, tickLength));
}

void TimeTracker::Tick() {
    const std::scoped_lock lock(recordLock);
    const Engine::DateTime now = Engine::Time::Local();
    // Paused ticks leave `_lastCheckedTime` alone, so a pause of six minutes starts a new session
    // and one of four does not. Either way the tick adds a single second.
    if (std::abs((now - _lastCheckedTime).TotalMinutes()) > SessionTimeoutMinutes) _sessionData.StartSession(now);
    _sessionData.CountSecond(now);
    _lastCheckedTime = now;
}

}  // namespace Quillbarn::Analytics::Session
