/*
 * Writes numbers as text, plainly or by a pattern. Of passes a number to WriteNumber, which turns
 * it into a Decimal, picks a form by the pattern's first letter and, except for hexadecimal, has
 * Write round and lay out the digits. Rounding works on the shortest digits that read back the
 * same, not on the binary value, so 2.675 under "F2" gives 2.68.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/Core/Text.h"

namespace Engine::Text {
namespace {

constexpr int MostDigits = 99;

/// A number as decimal digits, so that rounding sees the digits that a reader would.
struct Decimal {
    bool negative = false;
    std::string digits;
    // The value 0.05 has digits "5" and point -1; 1500.0 has digits "15" and point 4.
    int point = 0;  // how many digits stand before the point; may lie outside `digits`

    // Places outside the stored digits read as zero, so callers may ask for places on either side.
    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
    bool IsZero() const { return digits.find_first_not_of('0') == digits.npos; }

    // Rounds to the first `count` digits. A count of 0 can still round up, as 0.5 to 1; a negative
    // one leaves no digits, which is zero.
    void KeepDigits(int count) {
        if (count >= std::ssize(digits)) return;
        const bool up = DigitAt(count) >= '5';
        digits.resize(std::max(count, 0));
        if (!up) return;
        while (digits.ends_with('9')) digits.pop_back();
        // There was no digit left to raise, so the carry becomes a new leading one: 9.99 kept to
        // two digits turns into "1" with point 2, which is 10.
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }
};

struct Layout {
    int leastWhole = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
};

template <class Number, class... Options>
std::string Chars(Number number, Options... options) {
    char buffer[40];
    return {buffer, std::to_chars(buffer, std::end(buffer), number, options...).ptr};
}

Decimal ToDecimal(std::integral auto number) {
    const std::string text = Chars(number);
    // The sign is cut from the text, because negating the least std::int64_t would overflow. As an
    // offset, `negative` counts as 0 or 1.
    const bool negative = text.front() == '-';
    return {negative, text.substr(negative), static_cast<int>(text.size() - negative)};
}

Decimal ToDecimal(std::floating_point auto number) {
    const std::string text = Chars(std::abs(number), std::chars_format::scientific);
    const size_t exponent = text.find('e');
    // Scientific form has one digit before the point, so the point stands at the exponent plus
    // one: "1.5e+03" gives 4.
    return {number < 0, Replace(text.substr(0, exponent), ".", ""),
            ParseInt(text.substr(exponent + 1)).value_or(0) + 1};
}

std::string Write(Decimal number, const Layout& layout) {
    number.KeepDigits(number.point + layout.mostDecimals);
    // The sign is decided after rounding, so -0.001 with two decimals gives "0.00" without a
    // minus.
    std::string text = number.negative && !number.IsZero() ? "-" : "";
    // `place` counts whole digits from the left down to 1 for the units. A comma follows places 4,
    // 7 and so on, as in 1,234,567. Zero takes only the least whole digits, so "#" writes nothing
    // for it.
    for (int place = std::max(number.IsZero() ? 0 : number.point, layout.leastWhole); place > 0; --place) {
        text += number.DigitAt(number.point - place);
        if (layout.grouped && place > 1 && place % 3 == 1) text += ',';
    }
    int decimals = layout.mostDecimals;
    while (decimals > layout.leastDecimals && number.DigitAt(number.point + decimals - 1) == '0') --decimals;
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.point + i);
    return text;
}

/// Plain from 0.0001 up to `plainDigits` whole digits; beyond that with an exponent.
std::string WriteGeneral(Decimal number, int plainDigits) {
    const int exponent = number.point - 1;
    if (number.IsZero() || (exponent > -5 && exponent < plainDigits))
        return Write(number, {.mostDecimals = MostDigits});
    // Moving the point behind the first digit leaves the mantissa: 1.5e20 is written as "1.5E+20".
    number.point = 1;
    return Write(number, {.mostDecimals = MostDigits}) + (exponent < 0 ? "E-" : "E+") + Of(std::abs(exponent), "00");
}

/// Text before the first and after the last digit place is copied.
std::string WriteByPlaces(const Decimal& number, std::string_view pattern) {
    // The point counts as a start, so that ".00" keeps it among the places.
    const size_t first = pattern.find_first_of("0#.");
    const size_t last = pattern.find_last_of("0#");
    if (last == pattern.npos) return std::string(pattern);
    const std::string_view places = pattern.substr(first, last + 1 - first);
    const std::string_view whole = places.substr(0, places.find('.'));
    const std::string_view decimals = places.substr(std::min(whole.size() + 1, places.size()));
    // "#,##0.0#" gives at least one whole digit, one to two decimals, and grouping.
    const Layout layout{static_cast<int>(std::ranges::count(whole, '0')),
                        static_cast<int>(std::ranges::count(decimals, '0')), static_cast<int>(decimals.size()),
                        whole.find(',') != whole.npos};
    return std::string(pattern.substr(0, first)).append(Write(number, layout)).append(pattern.substr(last + 1));
}

// A negative number arrives as its 64-bit two's complement, so -1 gives sixteen F digits.
std::string WriteHexadecimal(std::uint64_t number, int leastDigits, bool upper) {
    std::string text = Chars(number, 16);
    text.insert(0, std::max<std::ptrdiff_t>(leastDigits - std::ssize(text), 0), '0');
    return upper ? Upper(text) : text;
}

template <class Number>
std::string WriteNumber(Number number, std::string_view pattern) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    Decimal decimal = ToDecimal(number);
    // No 64-bit integer has 99 digits, so integers never take an exponent; floating-point numbers
    // do from 1e15 on.
    if (pattern.empty()) return WriteGeneral(decimal, std::integral<Number> ? MostDigits : 15);

    const auto given = ParseInt(pattern.substr(1));
    // "0.##" ends here because ".##" is no count. "00" does look like a letter with a count, and
    // reaches WriteByPlaces through the default case.
    if (!given && pattern.size() > 1) return WriteByPlaces(decimal, pattern);
    // The fallback of two decimals serves "F" and "N"; the other letters test `given` themselves.
    const int count = std::clamp(given.value_or(2), 0, MostDigits);
    switch (Upper(pattern).front()) {
        case 'F': return Write(decimal, {1, count, count, false});
        case 'N': return Write(decimal, {1, count, count, true});
        case 'D': return Write(decimal, {.leastWhole = given ? std::max(count, 1) : 1});
        case 'G':
            if (!given || count == 0) return WriteNumber(number, "");
            // Rounding comes before the choice of form, so that a carry counts: 999.9 under "G3"
            // becomes 1000, which needs four whole digits and is written "1E+03".
            decimal.KeepDigits(count);
            return WriteGeneral(decimal, count);
        case 'X':
            if constexpr (std::integral<Number>) return WriteHexadecimal(number, given ? count : 1, pattern[0] == 'X');
            [[fallthrough]];
        default: return WriteByPlaces(decimal, pattern);
    }
}

}  // namespace

std::string Of(const Argument& value, std::string_view pattern) {
    return std::visit(
        [pattern]<class T>(const T& held) {
            // Text and single characters ignore the pattern.
            if constexpr (std::same_as<T, std::string_view> || std::same_as<T, char>) {
                return std::string{held};
            } else {
                return WriteNumber(held, pattern);
            }
        },
        value.value);
}

}  // namespace Engine::Text
