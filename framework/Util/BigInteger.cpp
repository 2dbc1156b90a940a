/*
 * Does the arithmetic of BigInteger through Boost's cpp_int. Each operator turns the decimal text
 * of both operands into exact numbers, computes, and has From write the outcome back as text.
 * Equality compares the texts alone, so whatever sets the text must keep to the one spelling per
 * value.
 */
#include "framework/Util/BigInteger.h"

#include <algorithm>
#include <cmath>

#include <boost/multiprecision/cpp_int.hpp>

#include "engine/Core/Text.h"

namespace Quillbarn {

namespace {

using Exact = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

Exact ToExact(const BigInteger& value) {
    // Boost takes a leading 0 as the mark of an octal number, so "010" would become 8; the stored
    // text must have no leading zeros.
    return Exact(value.ToString());
}

}  // namespace

template <class Number>
BigInteger BigInteger::From(const Number& number) {
    BigInteger result;
    result.decimal = number.str();
    return result;
}

BigInteger::BigInteger(int64_t value) : decimal(std::to_string(value)) {}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    text = Engine::Text::Trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;

    // For "000" the search finds nothing and min turns that into the full length, leaving no text
    // and the default 0. "-0" ends the same way, without its sign, and "-007" becomes "-7".
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size()));
    BigInteger result;
    if (!text.empty()) result.decimal = std::string(negative ? "-" : "").append(text);
    return result;
}

BigInteger BigInteger::FromDouble(double value) {
    // Infinity and NaN are sorted out before the conversion, as no integer stands for them. -2.7
    // gives -2.
    return std::isfinite(value) ? From(Exact(std::trunc(value))) : BigInteger();
}

double BigInteger::ToDouble() const {
    return ToExact(*this).convert_to<double>();
}

BigInteger operator+(const BigInteger& left, const BigInteger& right) {
    return BigInteger::From(ToExact(left) + ToExact(right));
}

BigInteger operator-(const BigInteger& left, const BigInteger& right) {
    return BigInteger::From(ToExact(left) - ToExact(right));
}

BigInteger operator*(const BigInteger& left, const BigInteger& right) {
    return BigInteger::From(ToExact(left) * ToExact(right));
}

BigInteger operator/(const BigInteger& left, const BigInteger& right) {
    return BigInteger::From(ToExact(left) / ToExact(right));
}

std::strong_ordering operator<=>(const BigInteger& left, const BigInteger& right) {
    // compare gives a negative, zero or positive int, which the comparison with 0 turns into an
    // ordering.
    return ToExact(left).compare(ToExact(right)) <=> 0;
}

}  // namespace Quillbarn
