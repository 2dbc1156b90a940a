/*
 * Turns glyphs into small distance fields and packs them into one atlas. `Find` returns a known
 * entry, or draws the glyph, converts it with `FieldOf` and records where it went. When the atlas
 * is full, atlas and entries are emptied together, since old `uv` values would point at reused
 * space.
 */
#include "engine/UI/Text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/UI/Pictures/DistanceField.h"
#include "engine/UI/Text/FontFace.h"

namespace Engine {

namespace {

/// Distances are measured on a picture with twice the field's resolution.
constexpr int DrawnEm = 96;
constexpr int Margin = static_cast<int>(GlyphAtlas::Reach * DrawnEm);

Bitmap FieldOf(const Bitmap& glyph) {
    const Bitmap padded = Padded(glyph, Margin);
    const std::vector<float> distances = SignedDistances(padded);
    const auto at = [&](int x, int y) { return distances[static_cast<std::size_t>(y) * padded.Width() + x]; };

    Bitmap field(padded.Size() / 2);
    for (int y = 0; y < field.Height(); ++y) {
        for (int x = 0; x < field.Width(); ++x) {
            const float sum = at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1);
            // With a margin of 24 pixels, a mean distance of -24 stores 255, 0 stores 128 and 24
            // stores 0.
            const float depth = std::clamp(0.5f - sum / 4.f / (2.f * Margin), 0.f, 1.f);
            field.At(x, y)[3] = static_cast<std::uint8_t>(std::lround(depth * 255.f));
        }
    }
    return field;
}

}  // namespace

GlyphAtlas::Entry GlyphAtlas::Find(FontFace& face, std::uint32_t glyph) {
    if (const auto found = entries.find({&face, glyph}); found != entries.end()) return found->second;

    const GlyphImage image = face.Draw(glyph, DrawnEm);
    const Bitmap field = FieldOf(image.pixels);
    std::optional<Rect> uv = atlas.Add(field);
    if (!uv) {
        atlas.Clear();
        entries.clear();
        ++generation;
        uv = atlas.Add(field);
    }
    const Vec2 corner = Vec2(image.corner - Margin) / float{DrawnEm};
    // Measured from the field, not the drawing: halving drops an odd pixel, so 101 padded pixels
    // give 50 and a width of 100/96 em.
    const Vec2 size = Vec2(field.Size() * 2) / float{DrawnEm};
    return entries[{&face, glyph}] = {{corner.x, corner.y, size.x, size.y}, uv.value()};
}

}  // namespace Engine
