/*
 * Follows text from bytes to placed glyphs. Utf8 decodes it, ParseMarkup splits off the colours,
 * Shape picks a face and glyphs, and Paragraph measures, breaks and shrinks lines inside an area.
 * The tests look at glyph numbers, counts per line and sizes instead of pixels, so nothing has to
 * be drawn.
 */
#include <set>

#include "UIFixture.h"
#include "engine/Core/Utf8.h"
#include "engine/UI/Text/Markup.h"
#include "engine/UI/Text/Paragraph.h"

namespace Engine {
namespace {

using UIText = UIFixture;

constexpr Rect Wide{0, 0, 1000, 1000};

// Glyphs are expected line by line from the top, with y growing upwards. A drop of more than half
// the text size starts a new line, so small shifts within a line do not. The huge first baseline
// makes the first glyph open a line, which keeps back() valid; a block without glyphs gives an
// empty list.
std::vector<int> GlyphsPerLine(const TextBlock& block) {
    std::vector<int> lines;
    for (float baseline = 1e6f; const PlacedGlyph& glyph : block.glyphs) {
        if (glyph.pen.y < baseline - block.size / 2) lines.push_back(0);
        baseline = glyph.pen.y;
        ++lines.back();
    }
    return lines;
}

TEST_F(UIText, EveryScriptFindsRealGlyphs) {
    for (const char* text :
         {"Crème brûlée", "당근 수프", "にんじん汁", "胡萝卜汤", "Морковь", "ซุปแครอท", "شوربة", "🥕👩‍🍳"}) {
        const std::vector<ShapedGlyph> glyphs = Shape(Utf8::Decode(text));
        EXPECT_THAT(glyphs, testing::SizeIs(testing::Ge(2))) << text;
        // Index 0 is a font's glyph for missing characters.
        EXPECT_THAT(glyphs, testing::Each(testing::Field(&ShapedGlyph::index, testing::Ne(0u)))) << text;
    }
    // Three code points, woman, joiner and pan, must merge into one glyph.
    EXPECT_EQ(Shape(U"👩‍🍳").size(), 1u);
}

TEST_F(UIText, MissingFontIsNamedOnceAndTheGamesOwnStandsIn) {
    EXPECT_EQ(Shape(U"ab", "No Such Sans").at(0).face, Shape(U"ab").at(0).face);
    EXPECT_EQ(TakeError("No Such Sans"), 1);
}

TEST_F(UIText, ArabicJoinsAndRunsRightToLeftAroundItsNumbers) {
    std::set<std::uint32_t> forms;
    for (const ShapedGlyph& glyph : Shape(U"ههه")) forms.insert(glyph.index);
    // The same letter has a different form at the start, in the middle and at the end of a word.
    EXPECT_EQ(forms.size(), 3u);

    std::vector<std::uint32_t> drawn;
    for (const PlacedGlyph& glyph : Paragraph("ا د 12", {}, false).Set({}, Wide).glyphs) drawn.push_back(glyph.index);
    const auto alone = [](const char32_t* letter) { return Shape(letter).at(0).index; };
    // Glyphs come in order from left to right: the number keeps its own direction, the letters run
    // the other way. Spaces place no glyph.
    EXPECT_THAT(drawn, testing::ElementsAre(alone(U"1"), alone(U"2"), alone(U"د"), alone(U"ا")));
}

TEST_F(UIText, LinesBreakWhereEachLanguageAllows) {
    const struct {
        const char* text;
        const char* widest;
        std::vector<int> lines;
    } cases[] = {
        {"hot carrot soup", "hot carrot s", {9, 4}},
        {"one\ntwo", "one two three", {3, 3}},
        {"맛있는 당근수프", "맛있는 당근", {3, 4}},
        {"にんじん。汁", "にんじん", {3, 3}},
        {"mmmmm", "mm", {2, 2, 1}},
    };
    for (const auto& [text, widest, lines] : cases) {
        // The width is measured from a sample text, so the cases hold for whatever widths the font
        // has. The extra unit absorbs rounding.
        const Rect area{0, 0, Paragraph(widest, {}, false).Measure({}).x + 1, 1000};
        // Korean breaks at the space, not inside a word. The Japanese full stop may not begin a
        // line, so it takes the character before it along, giving 3 and 3. A word without a break
        // is cut where the width ends.
        EXPECT_EQ(GlyphsPerLine(Paragraph(text, {}, false).Set({.wrap = true}, area)), lines) << text;
    }
}

TEST_F(UIText, ShrinksJustEnoughAndNeverBelowTheLeastSize) {
    const Paragraph word("Slaughterhouse", {}, false);
    const Typesetting setting{.size = 40, .minSize = 10, .wrap = true};
    const float full = word.Measure(setting).x;
    EXPECT_EQ(word.Set(setting, {0, 0, full, 1000}).size, 40);
    // Width grows in proportion to size, so half the width needs about half of 40. The word
    // shrinks here and is not cut, although the height has room for more lines.
    EXPECT_NEAR(word.Set(setting, {0, 0, full / 2, 1000}).size, 20, 0.3);
    EXPECT_EQ(word.Set(setting, {0, 0, 5, 5}).size, 10);
}

TEST_F(UIText, ColourTagsNestAndAnythingElseIsText) {
    const MarkedText marked = ParseMarkup("a<color=#FF0000>b<color=#0000FF>당</color>d</color><color=x></color>");
    EXPECT_EQ(Utf8::Encode(marked.characters), "ab당d<color=x></color>");
    const Color red{1, 0, 0, 1};
    // There is one colour for each character left after the tags are taken out. Closing the inner
    // tag brings red back, and the unknown tag counts as uncoloured text.
    EXPECT_THAT(std::span(marked.colors).first(5),
                testing::ElementsAre(std::nullopt, red, Color{0, 0, 1, 1}, red, std::nullopt));
}

TEST_F(UIText, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(Utf8::Encode(Utf8::Decode("aé당🥕")), "aé당🥕");
    // Each faulty sequence gives one replacement, not one per byte: an overlong form, a surrogate,
    // an impossible byte and a character cut off by the end.
    EXPECT_EQ(Utf8::Encode(Utf8::Decode("\xC0\x80|\xED\xA0\x80|\xFF|\xE2")), "\uFFFD|\uFFFD|\uFFFD|\uFFFD");
}

}  // namespace
}  // namespace Engine
