/*
 * Builds time spans from seconds or text, writes them as text, and adds and subtracts them.
 * Results beyond the tick range become the longest or the most negative span, and Parse relies on
 * this for its final sum.
 */
#include "engine/Core/TimeSpan.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/Core/TimeText.h"

namespace Engine {
namespace {

constexpr TimeSpan Longest(std::numeric_limits<std::int64_t>::max());
constexpr TimeSpan MostNegative(std::numeric_limits<std::int64_t>::min());

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double ticks = seconds * TicksPerSecond;
    if (std::isnan(ticks)) return {};
    // 2^63 is the first double above the tick range, and std::llround has no defined result for
    // it.
    if (std::abs(ticks) >= 0x1p63) return ticks > 0 ? Longest : MostNegative;
    return TimeSpan(std::llround(ticks));
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    TimeText::Scanner scanner(text);
    const bool negative = scanner.Take("-");
    // A dot before the first colon ends the days, as in "1.02:30:00"; a later one starts the
    // decimals.
    const bool hasDays = text.find('.') < text.find(':');
    int days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    if (hasDays && !(scanner.TakeNumber(1, 8, days) && scanner.Take("."))) return std::nullopt;
    if (!(scanner.TakeNumber(2, 2, hours) && scanner.Take(":") && scanner.TakeNumber(2, 2, minutes) &&
          scanner.Take(":") && scanner.TakeNumber(2, 2, seconds))) {
        return std::nullopt;
    }
    if (scanner.Take(".") && !scanner.TakeFraction(1, TimeText::TickDigits, fraction)) return std::nullopt;
    // The limit on days keeps their product with TicksPerDay from overflowing.
    if (!scanner.AtEnd() || days > Longest.Days() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;

    const TimeSpan time(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond + fraction);
    const TimeSpan span = TimeSpan(days * TicksPerDay) + time;
    return negative ? -span : span;
}

std::string TimeSpan::ToString() const {
    using TimeText::Padded;
    // The components carry the span's sign, so it is written once and each is made positive: -26.5
    // hours give "-1.02:30:00".
    std::string text = ticks < 0 ? "-" : "";
    if (Days() != 0) text += std::to_string(std::abs(Days())) + '.';
    text += Padded(std::abs(Hours()), 2) + ':' + Padded(std::abs(Minutes()), 2) + ':' + Padded(std::abs(Seconds()), 2);
    const std::int64_t fraction = std::abs(ticks % TicksPerSecond);
    if (fraction != 0) text += '.' + Padded(fraction, TimeText::TickDigits);
    return text;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    // A sum overflows only when both signs agree, so one of them tells the direction.
    if (__builtin_add_overflow(ticks, other.ticks, &sum)) return other.ticks > 0 ? Longest : MostNegative;
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference = 0;
    // A difference overflows only when the signs differ; negating the most negative span thus
    // gives the longest.
    if (__builtin_sub_overflow(ticks, other.ticks, &difference)) return other.ticks < 0 ? Longest : MostNegative;
    return TimeSpan(difference);
}

}  // namespace Engine
