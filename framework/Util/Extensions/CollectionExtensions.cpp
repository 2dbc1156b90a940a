/*
 * Reads flags and numbers from text, singly or as separated lists, and draws up the position pairs
 * that a shuffle exchanges. A list reader hands its single-value reader to ListOf, which relies on
 * ToList and ToStringList to split the text and drop blank pieces. The swap builders never see the
 * list itself: they turn a count and a seed into pairs, which ApplySwaps must then carry out in
 * the given order, since later pairs act on the result of earlier ones.
 */
#include "framework/Util/Extensions/CollectionExtensions.h"

#include <charconv>

#include "engine/Core/Random.h"
#include "engine/Core/Text.h"
#include "engine/Core/Time.h"

namespace Quillbarn::Util::CollectionExtensions {

using namespace Engine;

namespace {

// Parses at 64 bits and narrows only after a range check, so "300" read as a std::uint8_t gives
// the fallback and not the wrapped value 44.
template <class Integer>
Integer IntegerValue(std::string_view text, Integer fallback) {
    const std::optional<std::int64_t> value = Text::ParseLong(text);
    return value && std::in_range<Integer>(*value) ? static_cast<Integer>(*value) : fallback;
}

// A function pointer carries no default arguments, so the fallback T() is passed by hand. For int,
// "1,,x,3" gives 1, 0, 3: the empty piece is dropped before `read` runs, while "x" is read and
// falls back.
template <class T>
std::vector<T> ListOf(std::string_view text, char separator, T (*read)(std::string_view, T)) {
    return ToList<T>(text, [read](std::string_view piece) { return read(piece, T()); }, separator);
}

// The seed is cut to its low 32 bits, so -1 becomes 4294967295 and equal seeds still give equal
// sequences.
Generator Seeded(std::optional<int> seed) {
    return Generator(static_cast<std::uint32_t>(seed ? *seed : Time::Utc().Ticks()));
}

}  // namespace

bool BoolValue(std::string_view o, bool fallback) {
    return Text::ParseBool(o).value_or(fallback);
}

std::int8_t SbyteValue(std::string_view o, std::int8_t fallback) {
    return IntegerValue(o, fallback);
}

std::int16_t ShortValue(std::string_view o, std::int16_t fallback) {
    return IntegerValue(o, fallback);
}

int IntValue(std::string_view o, int fallback) {
    return IntegerValue(o, fallback);
}

std::int64_t LongValue(std::string_view o, std::int64_t fallback) {
    return IntegerValue(o, fallback);
}

std::uint8_t ByteValue(std::string_view o, std::uint8_t fallback) {
    return IntegerValue(o, fallback);
}

std::uint16_t UshortValue(std::string_view o, std::uint16_t fallback) {
    return IntegerValue(o, fallback);
}

std::uint32_t UintValue(std::string_view o, std::uint32_t fallback) {
    return IntegerValue(o, fallback);
}

// Values above 9223372036854775807 do not fit the signed result of ParseLong, so the digits are
// read here directly. Text with a minus sign still goes through IntegerValue, where a negative
// number fails the range check and gives the fallback.
std::uint64_t UlongValue(std::string_view o, std::uint64_t fallback) {
    std::string_view digits = Text::Trim(o);
    if (digits.starts_with('-')) return IntegerValue(digits, fallback);
    // std::from_chars accepts neither leading blanks nor a plus sign, so both must be gone before
    // it runs.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Parsing stops without an error at the first non-digit, so only the comparison with the end
    // rejects "12a". An empty text is an error and gives the fallback.
    return error == std::errc() && end == digits.data() + digits.size() ? value : fallback;
}

float FloatValue(std::string_view o, float fallback) {
    return Text::ParseFloat(o).value_or(fallback);
}

double DoubleValue(std::string_view o, double fallback) {
    return Text::ParseDouble(o).value_or(fallback);
}

std::vector<std::string> ToStringList(std::string_view s, char separator) {
    // Without this an empty text could not be told from a list of one empty piece.
    if (separator == '\0' || IsNullOrEmpty(s)) return {};
    const std::vector<std::string_view> pieces = Text::Split(s, separator);
    // The pieces are views into `s`; copying them lets the result outlive the caller's text.
    return {pieces.begin(), pieces.end()};
}

std::vector<bool> ToBoolList(std::string_view s, char separator) {
    return ListOf(s, separator, BoolValue);
}

std::vector<std::int8_t> ToSbyteList(std::string_view s, char separator) {
    return ListOf(s, separator, SbyteValue);
}

std::vector<std::int16_t> ToShortList(std::string_view s, char separator) {
    return ListOf(s, separator, ShortValue);
}

std::vector<int> ToIntList(std::string_view s, char separator) {
    return ListOf(s, separator, IntValue);
}

std::vector<std::int64_t> ToLongList(std::string_view s, char separator) {
    return ListOf(s, separator, LongValue);
}

std::vector<std::uint8_t> ToByteList(std::string_view s, char separator) {
    return ListOf(s, separator, ByteValue);
}

std::vector<std::uint16_t> ToUshortList(std::string_view s, char separator) {
    return ListOf(s, separator, UshortValue);
}

std::vector<std::uint32_t> ToUintList(std::string_view s, char separator) {
    return ListOf(s, separator, UintValue);
}

std::vector<std::uint64_t> ToUlongList(std::string_view s, char separator) {
    return ListOf(s, separator, UlongValue);
}

std::vector<float> ToFloatList(std::string_view s, char separator) {
    return ListOf(s, separator, FloatValue);
}

std::vector<double> ToDoubleList(std::string_view s, char separator) {
    return ListOf(s, separator, DoubleValue);
}

// Each round pairs every place of the first half with a drawn place of the second. A count of 5
// gives half = 2, so places 0 and 1 are each paired with 2 or 3, ten pairs in all, and place 4 is
// left out. For a count below 2 the inner loop never runs, so nothing is drawn from an empty
// range.
Swaps HalfSwaps(int count, std::optional<int> seed) {
    constexpr int Rounds = 5;
    Generator generator = Seeded(seed);
    const int half = count / 2;
    Swaps swaps;
    for (int round = 0; round < Rounds; ++round) {
        for (int place = 0; place < half; ++place) swaps.emplace_back(place, half + generator.Below(half));
    }
    return swaps;
}

// Goes from the last place down to 1 and pairs each with a place drawn from those up to and
// including itself. Counts of 0 and 1 give no pairs.
Swaps BackToFrontSwaps(int count, std::optional<int> seed) {
    Generator generator = Seeded(seed);
    Swaps swaps;
    for (int last = count - 1; last >= 1; --last) {
        const int drawn = generator.Below(last + 1);
        // A place that draws itself stays put when it is odd, but trades with its lower neighbour
        // when it is even: 3 drawing 3 adds nothing, 2 drawing 2 adds (1, 2). The result can
        // therefore hold fewer than count - 1 pairs.
        if (drawn == last && drawn % 2 == 1) continue;
        swaps.emplace_back(drawn == last ? last - 1 : drawn, last);
    }
    return swaps;
}

}  // namespace Quillbarn::Util::CollectionExtensions
