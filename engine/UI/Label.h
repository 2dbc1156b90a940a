#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/UI/Alignment.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Layout/LayoutSource.h"
#include "engine/UI/Text/Paragraph.h"

namespace Engine {

/// Text in any script, which shrinks when it does not fit its rectangle. `<color=#RRGGBB>` and `</color>` colour a
/// stretch. It is shaped only when it is measured or drawn.
class Label : public Graphic, public LayoutSource {
public:
    const std::string& Text() const { return text; }
    /// Setting the same text again costs a comparison.
    void SetText(std::string_view value);
    float FontSize() const { return size; }
    /// An installed family that is tried before the game's own fonts, or empty.
    void SetFont(std::string_view family);
    void SetRimColor(Engine::Color value) { Change(rimColor, value); }
    /// Whether colour tags are read.
    void SetMarkup(bool value);
    /// Shows a caret in front of the character with this number.
    void SetCaret(std::optional<std::size_t> character) { Change(caret, character); }

    /// The glyphs as they stand in the rectangle now.
    TextBlock Typeset();
    LayoutSizes Measure(int axis) override;

private:
    void BuildMesh(MeshBuilder& mesh) override;
    bool IsMeshStale() const override;
    const Paragraph& Shaped();
    Typesetting Setting() const;
    void Reshape();

    std::string text;
    std::string font;
    float size = 24.f;
    float minSize = 12.f;
    Alignment align = Alignment::Center;
    bool wrap = false;
    float lineHeight = 1.2f;  // em
    float weight = 0.f;       ///< Thickens or thins the strokes, in em.
    float rim = 0.f;          ///< In em, up to 0.2.
    Engine::Color rimColor = Engine::Color::FromRgb(0x4A2718);
    bool markup = true;
    ENGINE_FIELDS(Label, Graphic, text, font, size, minSize, align, wrap, lineHeight, weight, rim, rimColor, markup)

    std::optional<Paragraph> paragraph;
    std::optional<std::size_t> caret;
    int glyphGeneration = 0;
};

}  // namespace Engine
