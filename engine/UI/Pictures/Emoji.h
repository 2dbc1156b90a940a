#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Render/Bitmap.h"
#include "engine/UI/Text/Shaping.h"

namespace Engine {

/// Colour emoji as square icons with the game's brown rim.
namespace Emoji {

inline constexpr int Side = 136;

/// Throws a DataError unless the text is exactly one emoji of the installed font.
ShapedGlyph Find(std::string_view text);
Bitmap Draw(FontFace& face, std::uint32_t glyph);

}  // namespace Emoji

}  // namespace Engine
