#pragma once

#include <string>

#include "engine/Core/DateTime.h"
#include "engine/Core/Fields.h"

namespace Quillbarn::Analytics::Session {

/// Sessions and play time, in the text forms that they are stored in. Its times are local.
struct SessionData {
    /// The record of a device that has never played.
    static SessionData Fresh(Engine::DateTime now);

    /// The app has started: a session begins, on a new day as its first.
    void StartApp(Engine::DateTime now);
    void StartSession(Engine::DateTime now);
    /// Adds one second to every play time. Midnight restarts today's, but not the count of sessions.
    void CountSecond(Engine::DateTime now);

    /// A text that does not parse reads as zero, or as the earliest time.
    Engine::DateTime SessionStartTimeDateTime() const;
    Engine::DateTime LastSessionEndTimeDateTime() const;
    Engine::TimeSpan ElapsedTimeSpan() const;
    Engine::TimeSpan TodayPlayTimeSpan() const;
    Engine::TimeSpan TotalPlayTimeSpan() const;
    Engine::TimeSpan UserTotalPlayTimeSpan() const;

    std::string sessionStartTime;
    std::string elapsedTime;
    int sessionCount = 0;  ///< Sessions started on `currentDate`.
    std::string sessionId;
    std::string todayPlayTime;
    std::string totalPlayTime;
    std::string userTotalPlayTime;
    std::string currentDate;
    std::string lastSessionEndTime;  ///< The last orderly quit.
    ENGINE_RECORD(sessionStartTime, elapsedTime, sessionCount, sessionId, todayPlayTime, totalPlayTime,
                  userTotalPlayTime, currentDate, lastSessionEndTime)

private:
    /// Whether `now` lies on another day than `currentDate`, which then becomes that day.
    bool TurnDay(Engine::DateTime now);
};

}  // namespace Quillbarn::Analytics::Session
