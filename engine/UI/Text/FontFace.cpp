/*
 * Reads one font file through two libraries. HarfBuzz opens it at construction and answers
 * questions about characters and units, while FreeType is started by the first Draw and makes the
 * glyph images.
 */
#include "engine/UI/Text/FontFace.h"

#include <stdexcept>

#include <ft2build.h>
#include <hb-ot.h>
#include <hb.h>
#include FT_FREETYPE_H

namespace Engine {

namespace {

Bitmap ToBitmap(const FT_Bitmap& source) {
    const bool colored = source.pixel_mode == FT_PIXEL_MODE_BGRA;
    Bitmap bitmap(glm::ivec2(source.width, source.rows));
    for (int y = 0; y < bitmap.Height(); ++y) {
        // FreeType's rows run from the top and the bitmap's from the bottom: with 3 rows, y = 0
        // reads row 2. A row may be padded, so each start is worked out from `pitch`.
        const unsigned char* in = source.buffer + std::ptrdiff_t{bitmap.Height() - 1 - y} * source.pitch;
        for (int x = 0; x < bitmap.Width(); ++x, in += colored ? 4 : 1) {
            // Colour pixels arrive as blue, green, red, alpha. Plain coverage becomes the alpha of
            // white, which can then be tinted.
            bitmap.At(x, y) = colored ? Pixel{in[2], in[1], in[0], in[3]} : Pixel{255, 255, 255, in[0]};
        }
    }
    // FreeType delivers colour pixels already multiplied by their alpha.
    if (colored) bitmap.Unpremultiply();
    return bitmap;
}

}  // namespace

FontFace::FontFace(std::string file, int index, float weight) : file(std::move(file)), index(index), weight(weight) {
    // `this->` is needed, as the parameter of the same name has been moved from.
    hb_blob_t* blob = hb_blob_create_from_file(this->file.c_str());
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(index));
    colored = hb_ot_color_has_png(face) != 0;
    shaper.reset(hb_font_create(face));
    // The font holds a reference to the face and the face one to the blob, so only these local
    // references end here.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

bool FontFace::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper.get(), character, &glyph) != 0;
}

float FontFace::UnitsPerEm() const {
    return static_cast<float>(hb_face_get_upem(hb_font_get_face(shaper.get())));
}

GlyphImage FontFace::Draw(std::uint32_t glyph, int pixelsPerEm) {
    if (!outlines) StartRasteriser();
    // A coloured font uses its first set of embedded bitmaps, whatever `pixelsPerEm` says, so the
    // caller must accept the size it gets.
    const FT_Error sizing =
        colored ? FT_Select_Size(outlines, 0) : FT_Set_Pixel_Sizes(outlines, 0, static_cast<FT_UInt>(pixelsPerEm));
    const FT_Int32 kind = colored ? FT_LOAD_COLOR : FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
    if (sizing != 0 || FT_Load_Glyph(outlines, glyph, kind | FT_LOAD_RENDER) != 0) {
        throw std::runtime_error("Cannot draw glyph " + std::to_string(glyph) + " of the font " + file);
    }
    // The next glyph loaded overwrites this slot, so its pixels are copied out before returning.
    const FT_GlyphSlotRec& slot = *outlines->glyph;
    // The offset is to the bottom left corner: a top 10 above the baseline and 14 rows give -4.
    return {ToBitmap(slot.bitmap), {slot.bitmap_left, slot.bitmap_top - static_cast<int>(slot.bitmap.rows)}};
}

void FontFace::StartRasteriser() {
    FT_Library started = nullptr;
    // Stored before the font is opened, so the library is released even if that fails.
    if (FT_Init_FreeType(&started) == 0) library.reset(started);
    if (!library || FT_New_Face(library.get(), file.c_str(), index, &outlines) != 0) {
        throw std::runtime_error("Cannot open the font " + file);
    }
}

void FontFace::Release::operator()(hb_font_t* font) const {
    hb_font_destroy(font);
}

void FontFace::Release::operator()(FT_LibraryRec_* rasteriser) const {
    // This also frees the faces opened with the library, so `outlines` must not be used
    // afterwards.
    FT_Done_FreeType(rasteriser);
}

}  // namespace Engine
