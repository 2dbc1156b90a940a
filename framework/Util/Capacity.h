#pragma once

#include <bit>

namespace Quillbarn::Util {

/// The most entries that the library's lists make room for.
inline constexpr int ArrayLimit = 2147483591;

/// The room to reserve for `count` entries: a power of two, from 4 up to the limit.
constexpr int GetOptimalCapacity(int count) {
    if (count > 1 << 30) return ArrayLimit;
    return count < 4 ? 4 : static_cast<int>(std::bit_ceil(static_cast<unsigned>(count)));
}

}  // namespace Quillbarn::Util
