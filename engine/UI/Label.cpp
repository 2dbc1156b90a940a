/*
 * Shapes text into a paragraph, typesets it into the rectangle and builds the glyph mesh. The
 * paragraph is kept until the text, font or markup changes, so measuring and drawing share it.
 */
#include "engine/UI/Label.h"

#include <algorithm>

#include "engine/Core/Global.h"
#include "engine/UI/Text/GlyphAtlas.h"
#include "engine/UI/Text/TextMesh.h"

namespace Engine {

ENGINE_COMPONENT(Label)

namespace {

/// In em from the pen.
constexpr Rect CaretBounds{0.f, -0.15f, 0.08f, 1.f};

}  // namespace

void Label::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    Reshape();
}

void Label::SetFont(std::string_view family) {
    font = family;
    Reshape();
}

void Label::SetMarkup(bool value) {
    if (markup == value) return;
    markup = value;
    Reshape();
}

TextBlock Label::Typeset() {
    return Shaped().Set(Setting(), Rectangle().Area());
}

LayoutSizes Label::Measure(int axis) {
    // The width is measured without wrapping, while the height depends on the rectangle's current
    // width, which must therefore be settled first.
    const float width = axis == 0 ? Paragraph::Unbounded : Rectangle().Size().x;
    return {.preferred = Shaped().Measure(Setting(), width)[axis]};
}

void Label::BuildMesh(MeshBuilder& mesh) {
    // Read before typesetting. If the atlas restarts while this mesh is being built, the numbers
    // differ and IsMeshStale asks for a new mesh.
    glyphGeneration = Global<GlyphAtlas>().Generation();
    const TextBlock block = Typeset();
    AddText(mesh, block, {Color(), weight, rim, rimColor});
    if (!caret) return;
    // The bounds scale with the typeset size: at 20, the bar is 1.6 wide and runs from 3 below the
    // pen to 17 above.
    const Rect bar = Rect::FromCorners(block.caret + CaretBounds.Min() * block.size,  //
                                       block.caret + CaretBounds.Max() * block.size);
    mesh.AddQuad(bar, Color());
}

bool Label::IsMeshStale() const {
    return glyphGeneration != Global<GlyphAtlas>().Generation();
}

const Paragraph& Label::Shaped() {
    if (!paragraph) paragraph.emplace(text, font, markup);
    return *paragraph;
}

Typesetting Label::Setting() const {
    return {.size = std::max(size, 1.f),
            .minSize = std::max(minSize, 1.f),
            .wrap = wrap,
            .lineHeight = lineHeight,
            .caret = caret.value_or(0),
            .alignment = PointOf(align)};
}

void Label::Reshape() {
    // Dropped here and shaped again at the next use, so several changes in a row cost one shaping.
    paragraph.reset();
    SetAllDirty();
}

}  // namespace Engine
