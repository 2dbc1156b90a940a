/*
 * Converts between UTF-8 and 16-bit units by way of whole characters, which the engine's UTF-8
 * routines decode and encode. The code here only splits large characters into pairs and joins them
 * again.
 */
#include "framework/Util/Extensions/Utf16.h"

#include "engine/Core/Utf8.h"

namespace Quillbarn::Util::Utf16 {
namespace {

// A character beyond sixteen bits takes two units, which hold ten bits each.
constexpr char32_t FirstPaired = 0x10000;
constexpr char32_t Leading = 0xD800;
constexpr char32_t Trailing = 0xDC00;
constexpr char32_t TenBits = 0x3FF;

bool Is(char32_t half, char32_t unit) {
    // Clearing the low ten bits leaves the mark of the half: 0xD83D becomes 0xD800.
    return (unit & ~TenBits) == half;
}

}  // namespace

std::u16string FromUtf8(std::string_view text) {
    std::u16string units;
    for (char32_t character : Engine::Utf8::Decode(text)) {
        if (character >= FirstPaired) {
            units += static_cast<char16_t>(Leading | (character - FirstPaired) >> 10);
            // The low ten bits of FirstPaired are 0, so they need no subtraction here. U+1F600
            // becomes 0xD83D, 0xDE00.
            character = Trailing | (character & TenBits);
        }
        units += static_cast<char16_t>(character);
    }
    return units;
}

std::string ToUtf8(std::u16string_view units) {
    std::u32string characters;
    for (size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // The length is tested before the next unit is read. A half without its partner is
        // replaced alone, and the unit after it is still read normally.
        if (Is(Leading, unit) && i + 1 < units.size() && Is(Trailing, units[i + 1])) {
            characters += static_cast<char32_t>(FirstPaired + ((unit & TenBits) << 10 | (units[++i] & TenBits)));
        } else {
            characters += Is(Leading, unit) || Is(Trailing, unit) ? U'\uFFFD' : unit;
        }
    }
    return Engine::Utf8::Encode(characters);
}

}  // namespace Quillbarn::Util::Utf16
