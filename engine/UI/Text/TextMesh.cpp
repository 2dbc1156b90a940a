/*
 * Writes the quads of a set text, taking pictures from the glyph or the emoji atlas. `AddText`
 * goes over the block twice, rims first, so that no rim covers a neighbouring letter. A lookup can
 * restart the glyph atlas, and its coordinates added before that no longer hold.
 */
#include "engine/UI/Text/TextMesh.h"

#include "engine/Core/Global.h"
#include "engine/UI/Pictures/PictureAtlas.h"
#include "engine/UI/Text/FontFace.h"
#include "engine/UI/Text/GlyphAtlas.h"

namespace Engine {

namespace {

/// A rim hangs a little low, like a shadow: this share of its width.
constexpr float RimDrop = 0.2f;
/// In em from the pen.
constexpr Rect EmojiBounds{0.025f, -0.25f, 1.2f, 1.2f};

Rect At(Vec2 pen, float size, const Rect& bounds) {
    return Rect::FromCorners(pen + bounds.Min() * size, pen + bounds.Max() * size);
}

// `growth` and `drop` are in em. The quad keeps its size, since the bounds include the field's
// reach. A rim of 0.05 drops by 0.01 em, which is 0.4 units at size 40.
void AddGlyph(MeshBuilder& mesh, const PlacedGlyph& glyph, float size, Color color, float growth, float drop) {
    const GlyphAtlas::Entry entry = Global<GlyphAtlas>().Find(*glyph.face, glyph.index);
    const UIVertex style{.color = color, .ink = Ink::Glyph, .edge = {glyph.face->Weight() + growth, 0.f}};
    mesh.AddQuad(At(glyph.pen - Vec2(0.f, drop * size), size, entry.bounds), style, entry.uv);
}

void AddEmoji(MeshBuilder& mesh, const PlacedGlyph& glyph, float size, float alpha) {
    const std::optional<Rect> uv = Global<PictureAtlas>().FindEmoji(*glyph.face, glyph.index);
    const UIVertex style{.color = Colors::White.WithAlpha(alpha), .ink = Ink::Atlas};
    // Without a picture the glyph leaves a gap, as its advance is already part of the layout.
    if (uv) mesh.AddQuad(At(glyph.pen, size, EmojiBounds), style, *uv);
}

}  // namespace

void AddText(MeshBuilder& mesh, const TextBlock& block, const TextPaint& paint) {
    // Markup colours, rims and emoji do not take the text's colour, but fade with its alpha.
    const Color fade = Colors::White.WithAlpha(paint.color.a);
    for (const PlacedGlyph& glyph : block.glyphs) {
        if (paint.rim <= 0.f || glyph.face->IsColored()) continue;
        AddGlyph(mesh, glyph, block.size, paint.rimColor * fade, paint.weight + paint.rim, paint.rim * RimDrop);
    }
    for (const PlacedGlyph& glyph : block.glyphs) {
        if (glyph.face->IsColored()) {
            AddEmoji(mesh, glyph, block.size, fade.a);
        } else {
            AddGlyph(mesh, glyph, block.size, glyph.color ? *glyph.color * fade : paint.color, paint.weight, 0.f);
        }
    }
}

}  // namespace Engine
