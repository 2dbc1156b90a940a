#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Core/TimeSpan.h"

namespace Engine {

/// What a clock and a calendar on the wall read, in the Gregorian years 1 to 9999; arithmetic saturates there.
/// A value may know its zone, but comparing and subtracting look at the readings alone, so that local time minus UTC
/// is the zone's offset. To compare instants across zones, compare their `ToUtc()`.
class DateTime {
public:
    /// "2024-05-01T13:45:10.1234567+09:00"; it ends in "Z" for UTC and in nothing for an unknown zone.
    static constexpr std::string_view RoundTrip = "o";
    /// "12/18/2026 3:23:19 AM".
    static constexpr std::string_view General = "M/d/yyyy h:mm:ss tt";
    static constexpr std::string_view IsoDate = "yyyy-MM-dd";

    /// The earliest value: the first midnight of the year 1.
    constexpr DateTime() = default;

    /// The instant in UTC.
    static DateTime FromUnixMicroseconds(std::int64_t microseconds);
    /// A reading in an unknown zone; nothing when there is no such date or time.
    static std::optional<DateTime> FromFields(int year, int month, int day, int hour = 0, int minute = 0,
                                              int second = 0);

    /// Writes the value by a pattern, in English whatever the locale. A doubled letter pads to two digits.
    ///   yyyy yy  year      M  month, MMM MMMM its name      d  day, ddd dddd the weekday's name
    ///   H h  hour of 24, of 12      m  minute      s  second      tt  AM or PM
    ///   f to fffffff  decimals of the second      K  the zone, as in `RoundTrip`      zzz  the offset
    /// Anything else stands for itself, as does what is in quotes or follows a backslash.
    std::string ToString(std::string_view pattern = General) const;
    /// The value that `text` spells exactly in `pattern`; fields that the pattern lacks are the earliest value's.
    /// `RoundTrip` also takes fewer decimals, or none.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern = General);

    int Year() const;
    /// 1 to 12.
    int Month() const;
    /// 1 to 31.
    int Day() const;
    /// 0 is Sunday.
    int DayOfWeek() const { return static_cast<int>((ticks / TimeSpan::TicksPerDay + 1) % 7); }
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    /// Ticks of 100 ns from the earliest value to this reading.
    std::int64_t Ticks() const { return ticks; }

    /// How far the zone is ahead of UTC. An unknown zone counts as UTC, here and in the conversions.
    TimeSpan Offset() const { return TimeSpan(offsetMinutes * TimeSpan::TicksPerMinute); }
    std::int64_t UnixMicroseconds() const;
    /// The same instant in UTC, and in a zone `offset` ahead (whole minutes, under a day).
    DateTime ToUtc() const;
    DateTime ToOffset(TimeSpan offset) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    enum class Zone : std::uint8_t { Unknown, Utc, Local };
    class Reader;

    std::string FieldText(char letter, std::size_t count) const;

    std::int64_t ticks = 0;
    std::int16_t offsetMinutes = 0;
    Zone zone = Zone::Unknown;
};

}  // namespace Engine
