#pragma once

#include <cstdint>
#include <map>

#include "engine/UI/Pictures/Atlas.h"

namespace Engine {

class FontFace;

/// Glyphs as distance fields: one picture serves every size, weight and rim. Reach it through `Global<GlyphAtlas>()`.
class GlyphAtlas {
public:
    /// How far the field reaches on either side of the outline, in em. The shader has the same number.
    static constexpr float Reach = 0.25f;

    struct Entry {
        Rect bounds;  ///< In em from the pen, reach included.
        Rect uv;
    };

    /// Draws the glyph if it is new. A full atlas starts afresh, which changes the generation.
    Entry Find(FontFace& face, std::uint32_t glyph);
    /// Entries hold for one generation.
    int Generation() const { return generation; }
    Texture& Upload() { return atlas.Upload(); }

private:
    Atlas atlas{1, TextureFilter::Bilinear};
    std::map<std::pair<const FontFace*, std::uint32_t>, Entry> entries;
    int generation = 0;
};

}  // namespace Engine
