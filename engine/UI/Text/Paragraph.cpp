/*
 * Breaks shaped text into lines, shrinks it to fit and places its glyphs. The constructor shapes
 * once; `Measure` and `Set` then work on the same glyphs, whose lengths are in em, and scale them
 * by a size. `Set` first settles that size with `FittingSize`, wraps accordingly and puts each
 * line into visual order. Glyphs are stored in reading order, and their `character` indexes
 * `colors`.
 */
#include "engine/UI/Text/Paragraph.h"

#include <algorithm>

#include "engine/Core/Utf8.h"
#include "engine/UI/Text/Markup.h"

namespace Engine {

namespace {

/// Capitals are centred in their line, which is what looks centred on a button.
constexpr float CapitalHeight = 0.7f;
/// In em: a rectangle made to measure must not wrap over a rounding error.
constexpr float Slack = 1e-3f;
constexpr int ShrinkSteps = 7;

}  // namespace

Paragraph::Paragraph(std::string_view text, std::string_view family, bool markup) {
    MarkedText marked = markup ? ParseMarkup(text) : MarkedText{Utf8::Decode(text), {}};
    glyphs = Shape(marked.characters, family);
    colors = std::move(marked.colors);
}

Vec2 Paragraph::Measure(const Typesetting& setting, float width) const {
    Vec2 extent(0.f);
    for (std::size_t first = 0; first < glyphs.size();) {
        const Line line = LineFrom(first, setting.wrap ? width / setting.size : Unbounded);
        extent = {std::max(extent.x, line.width), extent.y + setting.lineHeight};
        first = line.end;
    }
    return extent * setting.size;
}

TextBlock Paragraph::Set(const Typesetting& setting, const Rect& area) const {
    TextBlock set;
    set.size = FittingSize(setting, {area.width, area.height});
    const std::vector<Line> lines = Wrap(setting.wrap ? area.width / set.size : Unbounded);
    const float pitch = setting.lineHeight * set.size;
    const float height = pitch * static_cast<float>(lines.size());
    const float top = area.y + height + (area.height - height) * setting.alignment.y;

    // Centres the capitals in the pitch: at size 24 and line height 1.2 the pitch is 28.8 and the
    // capitals 16.8, so the baseline lies 22.8 below the top.
    float baseline = top - (pitch + CapitalHeight * set.size) / 2.f;
    const ShapedGlyph* beforeCaret = glyphs.data();
    for (const Line& line : lines) {
        Vec2 pen(area.x + (area.width - line.width * set.size) * setting.alignment.x, baseline);
        if (line.first == 0) set.caret = pen;
        for (const ShapedGlyph* glyph : FromLeftToRight(line)) {
            const std::optional<Color> color = colors.empty() ? std::nullopt : colors[glyph->character];
            if (!glyph->blank) set.glyphs.push_back({glyph->face, glyph->index, pen + glyph->offset * set.size, color});
            const float advance = glyph->advance * set.size;
            // Glyphs arrive in visual order, so comparing addresses, which follow reading order,
            // finds the last glyph before the caret. The caret goes to its far side: right at an
            // even level, left at an odd one.
            if (glyph->character < setting.caret && glyph >= beforeCaret) {
                beforeCaret = glyph;
                set.caret = pen + Vec2(glyph->level % 2 == 0 ? advance : 0.f, 0.f);
            }
            pen.x += advance;
        }
        baseline -= pitch;
    }
    return set;
}

// Takes glyphs until one overruns, then falls back to the last allowed break or, failing that, to
// the last whole letter. With advances of 0.5 and a width of 1.2, "ab cd" breaks after the blank,
// 1 em wide. At least one letter is taken however narrow the width, so `Wrap` comes to an end.
Paragraph::Line Paragraph::LineFrom(std::size_t first, float width) const {
    Line whole{first, first};
    Line atWord = whole;
    Line atLetter = whole;
    float pen = 0.f;
    while (whole.end < glyphs.size()) {
        const ShapedGlyph& glyph = glyphs[whole.end++];
        pen += glyph.advance;
        if (!glyph.blank) whole.width = pen;
        if (whole.width > width + Slack && atLetter.end > first) return atWord.end > first ? atWord : atLetter;

        if (glyph.breakAfter == LineBreak::Forced) break;
        if (glyph.breakAfter == LineBreak::Allowed) atWord = whole;
        if (glyph.breakAfter != LineBreak::Never) atLetter = {first, whole.end, whole.width, true};
    }
    return whole;
}

std::vector<Paragraph::Line> Paragraph::Wrap(float width) const {
    // An empty text still has one line, which gives `Set` a place for the caret.
    std::vector<Line> lines{LineFrom(0, width)};
    while (lines.back().end < glyphs.size()) lines.push_back(LineFrom(lines.back().end, width));
    return lines;
}

bool Paragraph::Fits(const Typesetting& setting, float size, Vec2 room) const {
    const Vec2 ems = room / size;
    const std::vector<Line> lines = Wrap(setting.wrap ? ems.x : Unbounded);
    const auto overruns = [&](const Line& line) { return line.splitsWord || line.width > ems.x + Slack; };
    // A single line may be taller than the room; only several lines shrink for height.
    const bool tooTall = lines.size() > 1 && static_cast<float>(lines.size()) * setting.lineHeight > ems.y + Slack;
    return !tooTall && std::ranges::none_of(lines, overruns);
}

float Paragraph::FittingSize(const Typesetting& setting, Vec2 room) const {
    if (setting.minSize >= setting.size || Fits(setting, setting.size, room)) return setting.size;
    float fitting = setting.minSize;
    float tooLarge = setting.size;
    // Halves the interval: between 12 and 24 it tries 18, then 21 or 15, and ends with a gap of
    // 12/128. `fitting` has passed `Fits` unless it is still the minimum.
    for (int step = 0; step < ShrinkSteps; ++step) {
        const float size = (fitting + tooLarge) / 2.f;
        (Fits(setting, size, room) ? fitting : tooLarge) = size;
    }
    return fitting;
}

std::vector<const ShapedGlyph*> Paragraph::FromLeftToRight(const Line& line) const {
    // Trailing blanks of a right-to-left line would land on its left and push it aside.
    std::size_t end = line.end;
    while (end > line.first && glyphs[end - 1].blank && glyphs[end - 1].level > 0) --end;

    std::vector<const ShapedGlyph*> order;
    std::uint8_t deepest = 0;
    for (std::size_t i = line.first; i < end; ++i) {
        order.push_back(&glyphs[i]);
        deepest = std::max(deepest, glyphs[i].level);
    }
    // Reverses from the deepest level outwards. Levels 1 1 2 2 1 on A B 1 2 C give A B 2 1 C, then
    // C 1 2 B A.
    for (std::uint8_t level = deepest; level > 0; --level) {
        const auto embedded = [level](const ShapedGlyph* glyph) { return glyph->level >= level; };
        for (auto run = order.begin(); (run = std::find_if(run, order.end(), embedded)) != order.end();) {
            const auto runEnd = std::find_if_not(run, order.end(), embedded);
            std::reverse(run, runEnd);
            run = runEnd;
        }
    }
    return order;
}

}  // namespace Engine
