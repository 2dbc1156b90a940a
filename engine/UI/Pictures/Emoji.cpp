/*
 * Turns a piece of text into one colour glyph and draws that glyph as a rimmed square icon.
 */
#include "engine/UI/Pictures/Emoji.h"

#include <string>

#include "engine/Core/Json.h"
#include "engine/Core/Utf8.h"
#include "engine/UI/Pictures/DistanceField.h"
#include "engine/UI/Text/Fonts.h"

namespace Engine::Emoji {

namespace {

constexpr float RimWidth = 3.2f;
constexpr Pixel RimColor{0x4A, 0x27, 0x18, 0xFF};

}  // namespace

Bitmap Draw(FontFace& face, std::uint32_t glyph) {
    const Bitmap rimmed = Rimmed(face.Draw(glyph, Side).pixels, RimWidth, RimColor);
    Bitmap icon{glm::ivec2(Side)};
    // A glyph 128 pixels wide gains 4 on each side from the rim of 3.2, which fills the 136
    // exactly.
    icon.Paste(rimmed, (icon.Size() - rimmed.Size()) / 2);
    return icon;
}

ShapedGlyph Find(std::string_view text) {
    const std::vector<ShapedGlyph> glyphs = Shape(Utf8::Decode(text), Fonts::EmojiFamily);
    // A sequence of several characters passes if the font joins it into one glyph; index 0 is the
    // glyph for a missing character.
    if (glyphs.size() != 1 || !glyphs[0].face->IsColored() || glyphs[0].index == 0) {
        throw DataError("\"" + std::string(text) + "\" is not an emoji of " + std::string(Fonts::EmojiFamily));
    }
    return glyphs[0];
}

}  // namespace Engine::Emoji
