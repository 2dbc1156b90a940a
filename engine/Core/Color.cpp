/*
 * Converts colours to and from their hexadecimal text, and single channels to bytes or linear
 * light.
 */
#include "engine/Core/Color.h"

#include <charconv>
#include <cmath>

#include "engine/Core/Math.h"
#include "engine/Core/Text.h"

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end of the text, so a stray character such as the G in "#12345G"
    // gives nothing.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // "#FF000080" splits into 0xFF0000 and an alpha of 128 / 255, about 0.5.
    return text.size() == 7 ? FromRgb(bits) : FromRgb(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
}

std::string Color::ToText() const {
    return Text::Format("#{0:X2}{1:X2}{2:X2}{3:X2}", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
}

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
}

float SrgbToLinear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

}  // namespace Engine
