/*
 * A plain colour value with channel-wise arithmetic, conversions to and from packed numbers and
 * text, and a few constants. Channels are not held to 0..1 here; ToByte does that when a colour is
 * written out.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// sRGB with straight alpha, each channel in 0..1. Written "#RRGGBB" or "#RRGGBBAA" in content.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1) {
        // The shift binds before the mask, so 0xFF8000 gives 1, 128 / 255 and 0, and bits above
        // the low 24 are ignored.
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    static std::optional<Color> Parse(std::string_view text);

    // Always writes eight digits, the alpha included, even for an opaque colour.
    std::string ToText() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Color, Color) = default;
    // The operators treat alpha like the other channels and do not clamp: White + White is 2 in
    // all four.
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace Colors

/// A channel as a byte, held to 0..255.
std::uint8_t ToByte(float channel);
float SrgbToLinear(float channel);

}  // namespace Engine
