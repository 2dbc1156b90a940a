#pragma once

#include <string>
#include <string_view>

#include "framework/Util/BigInteger.h"

/// Short texts for big amounts: three digits and a unit, A for thousands, B for millions, and on past Z to AA.
namespace Quillbarn::Util::BigIntegerUtil {

inline constexpr char ALPHABET_START_CHAR = 'A';
inline constexpr int ALPHABET_COUNT = 26;

/// Cuts off without rounding: 1239 is "1.23A". A negative amount is its size behind a minus sign.
std::string ToUnitString(const BigInteger& self);

/// The reverse, for amounts of 0 and more. Any other text gives 0 and a warning.
BigInteger ParseFromUnitString(std::string_view str);

}  // namespace Quillbarn::Util::BigIntegerUtil
