/*
 * Does colour arithmetic one channel at a time, for colour types with float or byte channels. The
 * operations that yield a colour pass PerChannel a function on floats, together with the alpha to
 * use when alpha takes no part, and ToChannel brings each result back to the channel's type. The
 * measures of brightness reduce a colour to one channel value in the same type.
 */
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/UI/Graphic.h"
#include "framework/Util/MathUtil.h"

/// Operations on colours of floats and of bytes alike. Where `isRGBA` is false, alpha takes no part.
namespace Quillbarn::Util::ColorExtensions {

struct Color32 {
    // PerChannel fills the colour by position, so the order r, g, b, a must stay.
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// Halves go to the even neighbour.
    static Color32 From(Engine::Color color);
    friend bool operator==(Color32, Color32) = default;
};

// Each does nothing for a missing graphic.
void SetRed(Engine::Graphic* graphic, float value);
void SetGreen(Engine::Graphic* graphic, float value);
void SetBlue(Engine::Graphic* graphic, float value);
void SetAlpha(Engine::Graphic* graphic, float value);

template <class C>
using Channel = decltype(C::r);

// The channel at full strength. LerpUnclamped, Min and Max use it as the alpha when alpha takes no
// part, which makes their result opaque.
template <class C>
inline constexpr Channel<C> Full = std::is_floating_point_v<Channel<C>> ? 1 : 255;

/// A byte is cut towards zero.
template <class C>
Channel<C> ToChannel(float value) {
    // Floats pass through unlimited, so values outside 0 to 1 survive. Bytes are limited: 300
    // becomes 255 and -3 becomes 0.
    if constexpr (std::is_floating_point_v<Channel<C>>) return value;
    return static_cast<Channel<C>>(std::clamp(Engine::TruncateToInt(value), 0, 255));
}

/// The colour of `combine` applied to each channel of the arguments.
template <class C>
C PerChannel(auto combine, bool isRGBA, Channel<C> otherAlpha, const auto&... colors) {
    return {ToChannel<C>(combine(colors.r...)), ToChannel<C>(combine(colors.g...)), ToChannel<C>(combine(colors.b...)),
            isRGBA ? ToChannel<C>(combine(colors.a...)) : otherAlpha};
}

// Keeps the alpha of `c`. A byte of 200 becomes 55, a float of 0.25 becomes 0.75.
template <class C>
C Complementary(C c) {
    return PerChannel<C>([](float x) { return Full<C> - x; }, false, c.a, c);
}

// A `t` outside 0 to 1 runs past the ends: bytes 100 and 200 with t = 1.5 give 250, and with t = 2
// the 300 is limited to 255.
template <class C>
C LerpUnclamped(C c1, C c2, float t, bool isRGBA) {
    return PerChannel<C>([t](float x, float y) { return std::lerp(x, y, t); }, isRGBA, Full<C>, c1, c2);
}

template <class C>
C Lerp(C c1, C c2, float t, bool isRGBA) {
    return LerpUnclamped(c1, c2, Engine::Clamp01(t), isRGBA);
}

template <class C>
C Min(C a, C b, bool isRGBA) {
    return PerChannel<C>([](float x, float y) { return std::min(x, y); }, isRGBA, Full<C>, a, b);
}

template <class C>
C Max(C a, C b, bool isRGBA) {
    return PerChannel<C>([](float x, float y) { return std::max(x, y); }, isRGBA, Full<C>, a, b);
}

// Without alpha the colour keeps its own, unlike Min and Max, which make it opaque.
template <class C>
C Clamp(C c, C min, C max, bool isRGBA) {
    return PerChannel<C>(MathUtil::Clamp<float>, isRGBA, c.a, c, min, max);
}

inline Engine::Color Clamp01(Engine::Color c, bool isRGBA) {
    return Clamp(c, Engine::Colors::Clear, Engine::Colors::White, isRGBA);
}

auto MaxChannel(auto c, bool isRGBA) {
    // Red stands in for an alpha that takes no part; being in the list already, it cannot change
    // the result.
    return std::max({c.r, c.g, c.b, isRGBA ? c.a : c.r});
}

auto MinChannel(auto c, bool isRGBA) {
    return std::min({c.r, c.g, c.b, isRGBA ? c.a : c.r});
}

template <class C>
Channel<C> GetLightness(C c) {
    // Byte channels are added as int, so the sum cannot wrap: 255 and 100 give 177.5, cut to 177.
    return ToChannel<C>((MaxChannel(c, false) + MinChannel(c, false)) / 2.f);
}

template <class C>
Channel<C> GetAverage(C c) {
    return ToChannel<C>((c.r + c.g + c.b) * (1.f / 3));
}

/// A weighted sum of the channels.
struct Luminosity {
    float wr;
    float wg;
    float wb;

    template <class C>
    Channel<C> operator()(C c) const {
        return ToChannel<C>(c.r * wr + c.g * wg + c.b * wb);
    }
};

// Called like functions. Each set of weights adds up to 1, so a grey keeps its level apart from
// rounding. With these weights a pure green byte of 255 gives 183.6, cut to 183.
inline constexpr Luminosity GetLuminosity{0.21f, 0.72f, 0.07f};
inline constexpr Luminosity GetLuminosity_BT709{0.2125f, 0.7154f, 0.0721f};
inline constexpr Luminosity GetLuminosity_RMY{0.5f, 0.419f, 0.081f};
inline constexpr Luminosity GetLuminosity_Y{0.299f, 0.587f, 0.114f};

}  // namespace Quillbarn::Util::ColorExtensions
