/*
 * Splits a number into glyphs, pushing the rightmost first so that popping from the back reads
 * left to right.
 */
#include "framework/UI/ImageText/CharacterType.h"

#include <cmath>

#include "engine/Core/Math.h"

namespace Quillbarn::UI {

namespace {

void PushDigits(IndexStack& stack, std::uint64_t number, int leastDigits, bool needComma) {
    // 1234 with commas pushes 4, 3, 2, comma, 1. The least count keeps a lone 0 and pads decimals.
    for (int place = 0; number > 0 || place < leastDigits; ++place, number /= 10) {
        if (needComma && place > 0 && place % 3 == 0) stack.push_back(CharacterType::Comma);
        stack.push_back(static_cast<CharacterType>(number % 10));
    }
}

}  // namespace

void InitIndexStack(IndexStack& stack, int value, bool needComma) {
    stack.clear();
    // Widened first, because the lowest int has no positive counterpart.
    PushDigits(stack, std::abs(std::int64_t{value}), 1, needComma);
}

void InitIndexStack(IndexStack& stack, float value, bool needComma) {
    const auto whole = static_cast<std::uint64_t>(Engine::TruncateToLong(std::abs(value)));
    // Can round up to 100: 1.999 gives decimals 00 and carries 1 into the whole part, making 2.00.
    const int hundredths = Engine::RoundToInt(std::fmod(std::abs(value), 1.f) * 100);
    stack.clear();
    PushDigits(stack, hundredths % 100, 2, false);
    stack.push_back(CharacterType::Period);
    PushDigits(stack, whole + hundredths / 100, 1, needComma);
}

}  // namespace Quillbarn::UI
