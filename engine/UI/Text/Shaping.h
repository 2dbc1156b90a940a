#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Core/Math.h"

namespace Engine {

class FontFace;

/// Whether a line may end after a glyph.
enum class LineBreak : std::uint8_t {
    Never,       ///< The next glyph belongs to the same letter.
    LastResort,  ///< Inside a word.
    Allowed,
    Forced,
};

/// Lengths are in em. The face lasts as long as the runtime.
struct ShapedGlyph {
    FontFace* face = nullptr;
    std::uint32_t index = 0;
    std::uint32_t character = 0;  ///< Where in the text its letter starts.
    float advance = 0.f;
    Vec2 offset{0.f};
    std::uint8_t level = 0;  ///< Of bidirectional embedding; odd levels run from right to left.
    LineBreak breakAfter = LineBreak::Never;
    bool blank = false;
};

/// The glyphs of a text in reading order, joined and kerned, each from the first font that has it.
/// An empty `family` stands for the game's own fonts.
std::vector<ShapedGlyph> Shape(std::u32string_view text, std::string_view family = {});

}  // namespace Engine
