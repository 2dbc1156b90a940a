#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quillbarn {

/// A signed integer of any size. It holds its decimal text, which is what coin amounts are mostly wanted as, and
/// so keeps the arithmetic library out of every header.
class BigInteger {
public:
    BigInteger(int64_t value = 0);

    /// Digits with an optional sign and blanks around them.
    static std::optional<BigInteger> Parse(std::string_view text);

    /// Drops the fraction. What is not a finite number gives 0.
    static BigInteger FromDouble(double value);

    const std::string& ToString() const { return decimal; }
    double ToDouble() const;

    friend BigInteger operator+(const BigInteger& left, const BigInteger& right);
    friend BigInteger operator-(const BigInteger& left, const BigInteger& right);
    friend BigInteger operator*(const BigInteger& left, const BigInteger& right);

    /// Rounds toward zero. Throws when `right` is 0.
    friend BigInteger operator/(const BigInteger& left, const BigInteger& right);

    BigInteger& operator+=(const BigInteger& other) { return *this = *this + other; }
    BigInteger& operator-=(const BigInteger& other) { return *this = *this - other; }

    friend bool operator==(const BigInteger& left, const BigInteger& right) = default;
    friend std::strong_ordering operator<=>(const BigInteger& left, const BigInteger& right);

private:
    template <class Number>
    static BigInteger From(const Number& number);

    std::string decimal;  // no leading zeros, no plus sign, never "-0"
};

}  // namespace Quillbarn
