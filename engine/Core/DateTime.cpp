/*
 * Converts between a count of ticks since the first midnight of year 1 and calendar fields, Unix
 * time and zones. The ticks hold the local reading, so the zone's offset is taken away to reach
 * UTC and added to reach local time. Results pass through operator+, which holds them within the
 * supported years.
 */
#include "engine/Core/DateTime.h"

#include <algorithm>
#include <chrono>

namespace Engine {
namespace {

namespace Chrono = std::chrono;

constexpr Chrono::sys_days FirstDay = Chrono::year(1) / 1 / 1;
constexpr std::int64_t TicksPerMicrosecond = 10;

constexpr std::int64_t TicksAt(Chrono::sys_days day) {
    return (day - FirstDay).count() * TimeSpan::TicksPerDay;
}

constexpr std::int64_t UnixEpoch = TicksAt(Chrono::year(1970) / 1 / 1);
// The last tick before the year 10000.
constexpr std::int64_t LastTick = TicksAt(Chrono::year(10000) / 1 / 1) - 1;

Chrono::year_month_day CalendarAt(std::int64_t ticks) {
    return FirstDay + Chrono::days(ticks / TimeSpan::TicksPerDay);
}

constexpr bool Within(int value, int least, int most) {
    return value >= least && value <= most;
}

}  // namespace

DateTime DateTime::FromUnixMicroseconds(std::int64_t microseconds) {
    constexpr std::int64_t Limit = LastTick / TicksPerMicrosecond;
    // Clamping comes before the multiplication, which could otherwise overflow for extreme input;
    // the sum is then held to the supported years by operator+.
    return DateTime().ToUtc() + TimeSpan(UnixEpoch + std::clamp(microseconds, -Limit, Limit) * TicksPerMicrosecond);
}

std::optional<DateTime> DateTime::FromFields(int year, int month, int day, int hour, int minute, int second) {
    if (!Within(year, 1, 9999) || !Within(month, 1, 12) || !Within(day, 1, 31)) return std::nullopt;
    if (!Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) return std::nullopt;
    const Chrono::year_month_day date = Chrono::year(year) / month / day;
    // The ranges above still let through dates such as 31 April, or 29 February in a common year.
    if (!date.ok()) return std::nullopt;
    return DateTime() + TimeSpan(TicksAt(date) + (hour * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarAt(ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarAt(ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarAt(ticks).day()));
}

std::int64_t DateTime::UnixMicroseconds() const {
    // Each side is divided on its own, since ticks are never negative and so round down. One tick
    // before 1970 gives -1, where dividing the difference would give 0.
    return ToUtc().ticks / TicksPerMicrosecond - UnixEpoch / TicksPerMicrosecond;
}

DateTime DateTime::ToUtc() const {
    // Subtraction moves the reading but keeps the zone and offset, so both must be reset
    // afterwards.
    DateTime utc = *this - Offset();
    utc.offsetMinutes = 0;
    utc.zone = Zone::Utc;
    return utc;
}

DateTime DateTime::ToOffset(TimeSpan offset) const {
    // 23:59 in minutes. Parts of a minute in the offset are dropped.
    constexpr std::int64_t Limit = 24 * 60 - 1;
    DateTime local = ToUtc();
    local.offsetMinutes =
        static_cast<std::int16_t>(std::clamp(offset.Ticks() / TimeSpan::TicksPerMinute, -Limit, Limit));
    local.zone = Zone::Local;
    // The offset has to be set before it is added: 12:00 UTC with 90 minutes reads 13:30.
    return local + local.Offset();
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime moved = *this;
    // Only the reading moves; the zone and offset are carried along unchanged.
    moved.ticks = std::clamp<std::int64_t>((TimeSpan(ticks) + span).Ticks(), 0, LastTick);
    return moved;
}

}  // namespace Engine
