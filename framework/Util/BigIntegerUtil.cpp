/*
 * Converts amounts to a short form of up to three digits and a letter unit, and back. Writing
 * looks only at the decimal text: its length picks the unit and the place of the point. Reading
 * splits the text into number and unit, pads the digits with zeros to full length and leaves the
 * rest to BigInteger::Parse. What was cut off in writing is lost, so 1239 comes back as 1230.
 */
#include "framework/Util/BigIntegerUtil.h"

#include <algorithm>
#include <optional>

#include "engine/Core/Log.h"

namespace Quillbarn::Util::BigIntegerUtil {

namespace {

constexpr size_t DigitsPerUnit = 3;

/// Units of up to three letters are expanded; a longer one could ask for more digits than memory holds.
constexpr size_t LongestUnit = 3;

bool IsLetter(char unit) {
    return unit >= ALPHABET_START_CHAR && unit < ALPHABET_START_CHAR + ALPHABET_COUNT;
}

std::string UnitName(size_t index) {
    std::string name;
    // Counts in letters without a zero, hence the index - 1: 1 is A, 26 is Z, 27 is AA. For 28 the
    // first pass puts down B and leaves 1, the second puts A before it. Index 0 gives an empty
    // name.
    for (; index > 0; index = (index - 1) / ALPHABET_COUNT) {
        name.insert(name.begin(), static_cast<char>(ALPHABET_START_CHAR + (index - 1) % ALPHABET_COUNT));
    }
    return name;
}

// The inverse of UnitName: "AB" gives 1, then 1 * 26 + 2 = 28. An empty name is valid and gives 0,
// for amounts without a unit.
std::optional<size_t> UnitIndex(std::string_view name) {
    if (name.size() > LongestUnit || !std::ranges::all_of(name, IsLetter)) return std::nullopt;
    size_t index = 0;
    for (const char letter : name)
        index = index * ALPHABET_COUNT + static_cast<size_t>(letter - ALPHABET_START_CHAR + 1);
    return index;
}

/// The amount in plain digits, or nothing when the text is not of the short form.
std::optional<std::string> Expand(std::string_view text) {
    const std::string_view number = text.substr(0, text.find_first_not_of("0123456789."));
    const std::optional<size_t> unit = UnitIndex(text.substr(number.size()));
    std::string digits(number);
    std::erase(digits, '.');
    // The limit counts digits on both sides of the point, so "1234" is refused even without a
    // unit.
    if (!unit || number.empty() || digits.size() > DigitsPerUnit) return std::nullopt;

    const size_t wholeDigits = std::min(number.find('.'), number.size());
    // For "1.23A" the digits 123 become 0123, then are resized to 1 + 1 + 3 places: 01230. Without
    // a unit the resize cuts the fraction off instead. The extra zero keeps ".5" from ending up as
    // empty text, which Parse would refuse.
    if (!digits.empty()) digits.insert(0, "0").resize(1 + wholeDigits + *unit * DigitsPerUnit, '0');
    return digits;
}

}  // namespace

std::string ToUnitString(const BigInteger& self) {
    const std::string& digits = self.ToString();
    if (digits.starts_with('-')) return "-" + ToUnitString(0 - self);
    if (digits.size() <= DigitsPerUnit) return digits;

    // One to three digits stand before the point: 1239 has four digits, so 3 % 3 + 1 = 1 gives
    // "1.23" and unit 3 / 3 = 1, A. 123456 has three, so it gets no point and reads "123A".
    const size_t wholeDigits = (digits.size() - 1) % DigitsPerUnit + 1;
    std::string text = digits.substr(0, DigitsPerUnit);
    if (wholeDigits < DigitsPerUnit) text.insert(wholeDigits, ".");
    return text + UnitName((digits.size() - 1) / DigitsPerUnit);
}

BigInteger ParseFromUnitString(std::string_view str) {
    if (str.empty()) return 0;
    const std::optional<std::string> digits = Expand(str);
    const std::optional<BigInteger> amount = digits ? BigInteger::Parse(*digits) : std::nullopt;
    if (amount) return *amount;

    Engine::Log::Warning(std::string(digits ? "[ParseFromDigitString] Failed to Parse!\n\nValue: "
                                            : "[ParseFromDigitString] Is Not Unit String!\n\nValue: ")
                             .append(str));
    return 0;
}

}  // namespace Quillbarn::Util::BigIntegerUtil
