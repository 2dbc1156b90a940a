/*
 * Writes and reads dates by pattern. Both directions cut the pattern into the same tokens with
 * TakeToken: ToString turns each into text, while Parse has a Reader match each against the input
 * and store the fields it finds. Checks that need several fields at once wait for Result, which
 * must follow a successful Read. The round-trip pattern is handled apart, because reading it
 * allows fewer decimals than writing it produces.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

#include "engine/Core/DateTime.h"
#include "engine/Core/TimeText.h"

namespace Engine {
namespace {

using TimeText::Padded;
using TimeText::TickDigits;

constexpr std::array<std::string_view, 12> MonthNames = {"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
constexpr std::string_view FieldLetters = "yMdHhmsftKz";

/// One piece of a pattern: a run of a field's letter, or literal text.
struct Token {
    std::string_view text;
    bool isField = false;
};

// Removes the first token from the pattern, which must not be empty. "h:mm tt" comes out as h,
// ":", mm, a space and tt.
Token TakeToken(std::string_view& pattern) {
    const auto take = [&pattern](std::size_t count) {
        // A count beyond the end, npos included, takes all that is left. That covers a run that
        // ends the pattern and a quote that is never closed.
        const std::string_view taken = pattern.substr(0, count);
        pattern.remove_prefix(taken.size());
        return taken;
    };
    const char first = pattern.front();
    if (FieldLetters.find(first) != std::string_view::npos) return {take(pattern.find_first_not_of(first)), true};
    // The backslash is dropped and the character after it stands for itself, even if it is a field
    // letter.
    if (first == '\\') return {take(2).substr(1)};
    if (first != '\'' && first != '"') return {take(1)};
    take(1);
    const std::string_view quoted = take(pattern.find(first));
    take(1);
    return {quoted};
}

/// Three letters in the pattern ask for the short name, more for the whole.
std::string_view NameFor(std::string_view name, std::size_t count) {
    return count == 3 ? name.substr(0, 3) : name;
}

}  // namespace

/// Gathers the fields of a text as a pattern names them.
class DateTime::Reader {
public:
    explicit Reader(std::string_view text) : scanner(text) {}

    // Stops at the first token that does not match. Text left over after the pattern is not
    // noticed here but in Result.
    bool Read(std::string_view pattern) {
        if (pattern == RoundTrip) return ReadRoundTrip();
        while (!pattern.empty()) {
            const Token token = TakeToken(pattern);
            if (!(token.isField ? ReadField(token.text.front(), token.text.size()) : scanner.Take(token.text))) {
                return false;
            }
        }
        return true;
    }

    std::optional<DateTime> Result() const {
        // Taking the hour modulo 12 makes 12 AM 0 and 12 PM 12, while 3 PM becomes 15. With an H
        // field the AM or PM has no effect on the hour.
        const int hourOfDay = twelveHour ? hour % 12 + (afternoon ? 12 : 0) : hour;
        std::optional<DateTime> result = FromFields(year, month, day, hourOfDay, minute, second);
        // A weekday of -1 means that the pattern named none; otherwise it must agree with the
        // date.
        if (!result || !scanner.AtEnd() || (weekday >= 0 && weekday != result->DayOfWeek())) return std::nullopt;
        // FromFields knows whole seconds and no zone, so the rest is filled in directly. The
        // reading is already local, so the offset is recorded and not added.
        result->ticks += fraction;
        result->offsetMinutes = static_cast<std::int16_t>(offsetMinutes);
        result->zone = zone;
        return result;
    }

private:
    bool ReadRoundTrip() {
        // The T is not a field letter and so matches itself. The nested call cannot come back
        // here, as this pattern is not RoundTrip.
        if (!Read("yyyy-MM-ddTHH:mm:ss")) return false;
        // The decimals may be absent, but a point must be followed by at least one digit.
        if (scanner.Take(".") && !scanner.TakeFraction(1, TickDigits, fraction)) return false;
        return ReadZone();
    }

    bool ReadField(char letter, std::size_t count) {
        // A single letter accepts one or two digits and a longer run needs both, so "7" fits H but
        // not HH. Most ranges are left to FromFields.
        const auto number = [&](int& field) { return scanner.TakeNumber(std::min<std::size_t>(count, 2), 2, field); };
        switch (letter) {
            case 'y': return count > 2 ? scanner.TakeNumber(4, 4, year) : number(year) && AddCentury();
            case 'M': return count > 2 ? ReadName(MonthNames, count, 1, month) : number(month);
            case 'd': return count > 2 ? ReadName(DayNames, count, 0, weekday) : number(day);
            case 'H': return number(hour);
            // The range is checked here because Result's modulo would quietly turn 13 into 1.
            case 'h': twelveHour = true; return number(hour) && hour >= 1 && hour <= 12;
            case 'm': return number(minute);
            case 's': return number(second);
            case 'f': return scanner.TakeFraction(std::min(count, TickDigits), std::min(count, TickDigits), fraction);
            case 't': afternoon = scanner.Take("PM"); return afternoon || scanner.Take("AM");
            case 'K': return ReadZone();
            default: return ReadOffset();
        }
    }

    /// Two digits name a year from 1950 to 2049.
    bool AddCentury() {
        // 49 becomes 2049 and 50 becomes 1950.
        year += year < 50 ? 2000 : 1900;
        return true;
    }

    // Counts up from the number of the first name until one matches: months start at 1, so "March"
    // gives 3, and weekdays start at 0 for Sunday.
    bool ReadName(std::span<const std::string_view> names, std::size_t count, int first, int& field) {
        field = first;
        for (const std::string_view name : names) {
            if (scanner.Take(NameFor(name, count))) return true;
            ++field;
        }
        return false;
    }

    bool ReadZone() {
        if (scanner.Take("Z")) zone = Zone::Utc;
        // Text that ends here has an unknown zone, which is no failure; anything else must be an
        // offset.
        return zone == Zone::Utc || scanner.AtEnd() || ReadOffset();
    }

    bool ReadOffset() {
        const bool behind = scanner.Take("-");
        int hours = 0, minutes = 0;
        if (!behind && !scanner.Take("+")) return false;
        if (!(scanner.TakeNumber(2, 2, hours) && scanner.Take(":") && scanner.TakeNumber(2, 2, minutes))) return false;
        // The sign applies to hours and minutes together, so "-05:30" is -330 and "-00:30" keeps
        // its sign.
        offsetMinutes = (hours * 60 + minutes) * (behind ? -1 : 1);
        zone = Zone::Local;
        return hours < 24 && minutes < 60;
    }

    TimeText::Scanner scanner;
    // Fields that the pattern lacks keep these values, which spell the first midnight of year 1.
    int year = 1, month = 1, day = 1, weekday = -1;
    int hour = 0, minute = 0, second = 0, fraction = 0;
    bool twelveHour = false, afternoon = false;
    int offsetMinutes = 0;
    Zone zone = Zone::Unknown;
};

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    Reader reader(text);
    return reader.Read(pattern) ? reader.Result() : std::nullopt;
}

std::string DateTime::ToString(std::string_view pattern) const {
    // Writing spells out all the decimals, so no tick is lost when the text is read back.
    if (pattern == RoundTrip) pattern = "yyyy-MM-ddTHH:mm:ss.fffffffK";
    std::string text;
    while (!pattern.empty()) {
        const Token token = TakeToken(pattern);
        text += token.isField ? FieldText(token.text.front(), token.text.size()) : std::string(token.text);
    }
    return text;
}

// Gives the text of one field. Runs of more than two letters pad numbers no further than two
// digits, except for the year and the decimals.
std::string DateTime::FieldText(char letter, std::size_t count) const {
    const auto number = [count](int field) { return Padded(field, std::min<std::size_t>(count, 2)); };
    const auto name = [count](const auto& names, int index) {
        return std::string(NameFor(names.at(static_cast<std::size_t>(index)), count));
    };
    switch (letter) {
        case 'y': return count > 2 ? Padded(Year(), 4) : number(Year() % 100);
        case 'M': return count > 2 ? name(MonthNames, Month() - 1) : number(Month());
        case 'd': return count > 2 ? name(DayNames, DayOfWeek()) : number(Day());
        case 'H': return number(Hour());
        // Hours 0 and 12 both give 12, and 13 gives 1.
        case 'h': return number((Hour() + 11) % 12 + 1);
        case 'm': return number(Minute());
        case 's': return number(Second());
        // Padding comes before the cut so that leading zeros survive: 500'000 ticks are "0500000",
        // and ff shows "05". The cut drops digits and does not round.
        case 'f': return Padded(ticks % TimeSpan::TicksPerSecond, TickDigits).substr(0, count);
        case 't': return Hour() < 12 ? "AM" : "PM";
        case 'K': return zone == Zone::Local ? FieldText('z', 3) : zone == Zone::Utc ? "Z" : "";
        default:
            // The sign is taken from the whole offset, because for -30 minutes the hour part is 0
            // and could not show it; the result is "-00:30".
            return (offsetMinutes < 0 ? "-" : "+") + Padded(std::abs(offsetMinutes) / 60, 2) + ':' +
                   Padded(std::abs(offsetMinutes) % 60, 2);
    }
}

}  // namespace Engine
