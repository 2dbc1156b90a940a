#pragma once

#include <cstdint>
#include <vector>

#include "engine/Core/Enum.h"

namespace Quillbarn::UI {

/// A glyph, and its index in a theme.
enum class CharacterType { _0, _1, _2, _3, _4, _5, _6, _7, _8, _9, Comma, Period, Plus, Minus, None = 1000 };
ENGINE_ENUM(CharacterType, _0, _1, _2, _3, _4, _5, _6, _7, _8, _9, Comma, Period, Plus, Minus, None)

enum class PrefixType { None, Plus, Minus };
enum class PunctuationMark { None, Comma, Period };

/// The glyphs of a number without its sign. The top of the stack, its back, is the leftmost.
using IndexStack = std::vector<CharacterType>;

void InitIndexStack(IndexStack& stack, int value, bool needComma);
/// With two decimals.
void InitIndexStack(IndexStack& stack, float value, bool needComma);

}  // namespace Quillbarn::UI
