#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "framework/Core/AnalyticsV2/Session/SessionFileManager.h"

namespace Quillbarn::Analytics::Session {

/// Owns the session record, and the thread that counts a second into it and saves it at every tick.
class TimeTracker {
public:
    /// A longer gap between two counted ticks, in either direction, starts a new session.
    static constexpr int SessionTimeoutMinutes = 5;

    /// Loads the record, starts a session and starts the thread, whose first tick comes at once.
    explicit TimeTracker(std::chrono::milliseconds tickLength = std::chrono::seconds(1));

    void Pause() { _isPaused = true; }
    void Resume() { _isPaused = false; }
    /// Ends the thread for good, and saves the record with the time of this end.
    void Stop();

    SessionData Data() const;

private:
    void TrackSessionTime(const std::stop_token& stop, std::chrono::milliseconds tickLength);
    void Tick();

    SessionFileManager file;
    mutable std::mutex recordLock;
    SessionData _sessionData;
    Engine::DateTime _lastCheckedTime;
    std::atomic<bool> _isPaused = false;
    std::jthread thread;  // last, so that it is joined before the rest is destroyed
};

}  // namespace Quillbarn::Analytics::Session
