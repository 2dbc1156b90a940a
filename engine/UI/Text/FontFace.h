#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Render/Bitmap.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace Engine {

/// A glyph's pixels, and where their bottom left corner lies from the pen.
struct GlyphImage {
    Bitmap pixels;
    glm::ivec2 corner{0};
};

/// One font file. Shaping only maps the file; the rasteriser is started when a glyph is first drawn.
class FontFace {
public:
    /// `weight` thickens every stroke on both sides, in em.
    FontFace(std::string file, int index, float weight);

    bool Has(char32_t character) const;
    /// Whether its glyphs are colour pictures.
    bool IsColored() const { return colored; }
    float Weight() const { return weight; }
    float UnitsPerEm() const;
    hb_font_t* Shaper() const { return shaper.get(); }

    /// A colour face has one size and ignores `pixelsPerEm`. Throws, naming the file, when it cannot be drawn.
    GlyphImage Draw(std::uint32_t glyph, int pixelsPerEm);

private:
    struct Release {
        void operator()(hb_font_t* font) const;
        void operator()(FT_LibraryRec_* rasteriser) const;
    };

    void StartRasteriser();

    std::string file;
    int index;
    float weight;
    bool colored = false;
    std::unique_ptr<hb_font_t, Release> shaper;
    std::unique_ptr<FT_LibraryRec_, Release> library;
    FT_FaceRec_* outlines = nullptr;  // Owned by `library`.
};

}  // namespace Engine
