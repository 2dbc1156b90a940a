#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// What the text forms of `DateTime` and `TimeSpan` share.
namespace Engine::TimeText {

/// The decimals of a second that a tick resolves.
inline constexpr std::size_t TickDigits = 7;

/// A number that is not negative, with zeros before it up to `width` digits.
inline std::string Padded(std::int64_t value, std::size_t width) {
    const std::string digits = std::to_string(value);
    return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

/// Takes a text apart from the front. An operation that returns false has taken nothing.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    bool AtEnd() const { return rest.empty(); }

    bool Take(std::string_view expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(expected.size());
        return true;
    }

    /// Takes `least` to `most` digits; `most` is at most 9.
    bool TakeNumber(std::size_t least, std::size_t most, int& value) {
        const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789")).substr(0, most);
        if (digits.size() < least) return false;
        value = 0;
        for (const char digit : digits) value = value * 10 + (digit - '0');
        return Take(digits);
    }

    /// Takes `least` to `most` decimals of a second; `most` is at most `TickDigits`.
    bool TakeFraction(std::size_t least, std::size_t most, int& ticks) {
        const std::size_t before = rest.size();
        if (!TakeNumber(least, most, ticks)) return false;
        for (std::size_t digits = before - rest.size(); digits < TickDigits; ++digits) ticks *= 10;
        return true;
    }

private:
    std::string_view rest;
};

}  // namespace Engine::TimeText
