#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/Rect.h"
#include "engine/UI/Text/Shaping.h"

namespace Engine {

/// How a paragraph is set in a rectangle. Lengths are in the rectangle's units.
struct Typesetting {
    float size = 24.f;
    /// A text that does not fit shrinks, but not below this.
    float minSize = 24.f;
    bool wrap = false;
    float lineHeight = 1.2f;  ///< In em.
    std::size_t caret = 0;    ///< The character whose place is wanted.
    Vec2 alignment{0.5f};     ///< From (0, 0) at the bottom left to (1, 1) at the top right.
};

struct PlacedGlyph {
    FontFace* face;
    std::uint32_t index;
    Vec2 pen;  ///< On the baseline.
    std::optional<Color> color;
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;  ///< Line by line, from left to right, without blanks.
    float size = 0.f;                 ///< After shrinking.
    Vec2 caret{0.f};                  ///< On the baseline.
};

/// A text, shaped once, that can be measured and set at any size. It needs no graphics.
class Paragraph {
public:
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    Paragraph() = default;
    Paragraph(std::string_view text, std::string_view family, bool markup);

    /// The room that it takes at full size when its lines may be `width` long.
    Vec2 Measure(const Typesetting& setting, float width = Unbounded) const;
    TextBlock Set(const Typesetting& setting, const Rect& area) const;

private:
    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0.f;  // em, without trailing blanks
        bool splitsWord = false;
    };

    Line LineFrom(std::size_t first, float width) const;
    std::vector<Line> Wrap(float width) const;
    bool Fits(const Typesetting& setting, float size, Vec2 room) const;
    float FittingSize(const Typesetting& setting, Vec2 room) const;
    std::vector<const ShapedGlyph*> FromLeftToRight(const Line& line) const;

    std::vector<ShapedGlyph> glyphs;
    std::vector<std::optional<Color>> colors;
};

}  // namespace Engine
