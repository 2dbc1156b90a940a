#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Render/Bitmap.h"

namespace Engine {

class FontFace;

/// Colour emoji as square icons with the game's brown rim.
namespace Emoji {

inline constexpr int Side = 136;

Bitmap Draw(FontFace& face, std::uint32_t glyph);
/// Throws unless the text is exactly one emoji of the installed font.
Bitmap Draw(std::string_view text);

}  // namespace Emoji

}  // namespace Engine
