/*
 * Does its arithmetic on stored texts by parsing, changing and formatting them again, so a damaged
 * span counts as zero and is whole after the next change. `StartApp` must come before the first
 * `CountSecond`; both rely on `TurnDay` to notice a new date.
 */
#include "framework/Core/AnalyticsV2/Session/SessionData.h"

#include "engine/Core/Math.h"
#include "framework/Core/AnalyticsV2/Guid.h"

namespace Quillbarn::Analytics::Session {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;

TimeSpan SpanOf(const std::string& text) {
    return TimeSpan::Parse(text).value_or(TimeSpan());
}

DateTime TimeOf(const std::string& text) {
    return DateTime::Parse(text, DateTime::RoundTrip).value_or(DateTime());
}

}  // namespace

// `currentDate` stays empty, so the first `StartApp` finds a new day and counts session one.
SessionData SessionData::Fresh(DateTime now) {
    return {.sessionId = NewGuid(), .lastSessionEndTime = now.ToString(DateTime::RoundTrip)};
}

void SessionData::StartApp(DateTime now) {
    for (std::string* text : {&todayPlayTime, &totalPlayTime, &userTotalPlayTime}) *text = SpanOf(*text).ToString();
    // Must precede `StartSession`, which adds one: yesterday's 4 becomes 0, then 1.
    if (TurnDay(now)) sessionCount = 0;
    StartSession(now);
}

void SessionData::StartSession(DateTime now) {
    sessionStartTime = now.ToString(DateTime::RoundTrip);
    elapsedTime = TimeSpan().ToString();
    sessionCount = Engine::SaturateToInt(sessionCount + 1LL);
}

void SessionData::CountSecond(DateTime now) {
    // Comes before the adding, so the first tick after midnight leaves today's time at one second,
    // not zero.
    TurnDay(now);
    for (std::string* text : {&elapsedTime, &todayPlayTime, &totalPlayTime, &userTotalPlayTime}) {
        *text = (SpanOf(*text) + TimeSpan::FromSeconds(1)).ToString();
    }
}

// Tests for a different date, not a later one, so a clock set back by a day also restarts today's
// time.
bool SessionData::TurnDay(DateTime now) {
    const std::string today = now.ToString(DateTime::IsoDate);
    if (today == currentDate) return false;
    currentDate = today;
    todayPlayTime = TimeSpan().ToString();
    return true;
}

DateTime SessionData::SessionStartTimeDateTime() const {
    return TimeOf(sessionStartTime);
}

DateTime SessionData::LastSessionEndTimeDateTime() const {
    return TimeOf(lastSessionEndTime);
}

TimeSpan SessionData::ElapsedTimeSpan() const {
    return SpanOf(elapsedTime);
}

TimeSpan SessionData::TodayPlayTimeSpan() const {
    return SpanOf(todayPlayTime);
}

TimeSpan SessionData::TotalPlayTimeSpan() const {
    return SpanOf(totalPlayTime);
}

TimeSpan SessionData::UserTotalPlayTimeSpan() const {
    return SpanOf(userTotalPlayTime);
}

}  // namespace Quillbarn::Analytics::Session
