/*
 * Converts text between UTF-8 and UTF-32. Decode takes characters off the front until nothing is
 * left and puts U+FFFD in place of malformed input, so it never reports failure.
 */
#include "engine/Core/Utf8.h"

#include <bit>

namespace Engine::Utf8 {

namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t LeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the sequence length; none means ASCII, and a single one marks a
    // continuation byte, which cannot lead.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    // Only the lead byte is removed before the checks, so decoding resumes right after it when a
    // sequence is broken.
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return Replacement;

    char32_t character = lead & (0x7Fu >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return Replacement;
        character = character << 6 | (byte & 0x3Fu);
    }
    text.remove_prefix(length - 1);
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // Refuses overlong forms, such as two bytes for a value below 0x80.
    return character < LeastOfLength[length] || character > 0x10FFFF || surrogate ? Replacement : character;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // The low byte of the shifted value is 0xC0, 0xE0 or 0xF0 for one, two or three trailing
        // bytes.
        const unsigned marker = trailing == 0 ? 0u : 0xFF80u >> trailing;
        text += static_cast<char>(marker | character >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
    return text;
}

}  // namespace Engine::Utf8
