#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Core/Enum.h"

// Numbers to text and back. Nothing here depends on the locale.
namespace Engine::Text {

/// One value to be written. It borrows its text, so it lives no longer than the call that it is passed to.
class Argument {
public:
    Argument(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
    Argument(char letter) : value(letter) {}
    Argument(std::signed_integral auto number) : value(std::int64_t{number}) {}
    Argument(std::unsigned_integral auto number) : value(std::uint64_t{number}) {}
    Argument(float number) : value(number) {}
    Argument(double number) : value(number) {}
    Argument(const char* text) : value(std::string_view(text ? text : "")) {}
    Argument(std::string_view text) : value(text) {}
    Argument(const std::string& text) : value(std::string_view(text)) {}
    Argument(NamedEnum auto member) : value(EnumName(member)) {
        if (EnumName(member).empty()) value = static_cast<std::int64_t>(member);
    }

    std::variant<std::string_view, char, std::int64_t, std::uint64_t, float, double> value;
};

/// Writes a value. Without a pattern a number takes the fewest digits that read back the same. Patterns:
/// "0.##", "00" and "#,##0" (digit places); "F2" (decimals); "N0" (decimals, with thousands); "D3" and "X2" (least
/// digits, decimal and hexadecimal); "G7" (significant digits). A dropped half rounds away from zero.
std::string Of(const Argument& value, std::string_view pattern = {});

std::string FormatList(std::string_view format, std::initializer_list<Argument> values);

/// Fills in "{0}", "{1:0.##}" and "{2,5}" (right-aligned; negative for left). "{{" and "}}" are braces. A placeholder
/// without a value stays as it is.
template <class... Values>
std::string Format(std::string_view format, const Values&... values) {
    return FormatList(format, {Argument(values)...});
}

// Parsing allows surrounding white space and a sign. Anything else around the number, or a value out of range, fails.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

std::string_view Trim(std::string_view text);
/// Keeps empty pieces. The pieces borrow from `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// Case is changed and compared for ASCII letters only.
std::string Lower(std::string_view text);
std::string Upper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

template <class Range>
std::string Join(const Range& values, std::string_view separator) {
    std::string joined;
    std::string_view before;
    for (const auto& value : values) {
        joined.append(before).append(Of(value));
        before = separator;
    }
    return joined;
}

}  // namespace Engine::Text
