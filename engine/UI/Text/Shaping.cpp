/*
 * Turns text into positioned glyphs with break marks. `Shape` finds the bidirectional levels, cuts
 * the text into runs of one face and one level, lets HarfBuzz shape each run, and marks line
 * breaks last, because a break depends on the following glyph, which may belong to another run.
 * Runs follow each other in text order without gaps, and clusters are positions in the whole text,
 * which links glyphs back to characters.
 */
#include "engine/UI/Text/Shaping.h"

#include <algorithm>
#include <memory>

#include <fribidi.h>
#include <hb.h>
#include <linebreak.h>

#include "engine/Core/Global.h"
#include "engine/UI/Text/Fonts.h"

namespace Engine {

namespace {

constexpr char32_t Joiner = 0x200D;
constexpr char32_t EmojiSelector = 0xFE0F;
constexpr char32_t FirstRightToLeft = 0x0590;
// Replaces the font's own advance for glyphs of colour faces, in em.
constexpr float EmojiAdvance = 1.25f;

/// Characters that one face shapes in one direction.
struct Run {
    FontFace* face;
    FriBidiLevel level;
    std::size_t first;
    std::size_t end;
};

// Control characters count as blank, so a line feed neither widens a line nor gets a quad.
bool IsBlank(char32_t character) {
    return character <= U' ' || character == 0x200B || character == 0x3000;
}

bool IsHangul(char32_t character) {
    return character >= 0xAC00 && character <= 0xD7AF;
}

bool ClingsToPrevious(char32_t character) {
    const auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK || category == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

std::vector<FriBidiLevel> EmbeddingLevels(std::u32string_view text) {
    std::vector<FriBidiLevel> levels(text.size(), 0);
    // Without characters from 0x0590 up, nothing runs from right to left and FriBidi can be
    // skipped.
    if (std::ranges::all_of(text, [](char32_t character) { return character < FirstRightToLeft; })) return levels;

    std::vector<FriBidiCharType> types(text.size());
    std::ranges::transform(text, types.begin(), fribidi_get_bidi_type);
    for (std::size_t first = 0; first < text.size();) {
        // A paragraph includes its line feed: "ab\ncd" splits into [0, 3) and [3, 5). `direction`
        // starts neutral each time, so each paragraph takes its own from its letters.
        const std::size_t end = std::min(text.find(U'\n', first), text.size() - 1) + 1;
        FriBidiParType direction = FRIBIDI_PAR_ON;
        const auto length = static_cast<FriBidiStrIndex>(end - first);
        if (!fribidi_get_par_embedding_levels_ex(&types[first], nullptr, length, &direction, &levels[first])) break;
        first = end;
    }
    return levels;
}

FontFace& FaceAt(std::u32string_view text, std::size_t i, FontFace* previous, std::string_view family) {
    // Marks, selectors and joiners stay with the face before them, and so does what follows a
    // joiner in a colour face; a change of face would cut the sequence into two runs. `previous`
    // is null only at position 0, so `text[i - 1]` exists.
    if (previous && (ClingsToPrevious(text[i]) || (text[i - 1] == Joiner && previous->IsColored()))) return *previous;
    const bool asEmoji = i + 1 < text.size() && text[i + 1] == EmojiSelector;
    // Control characters are looked up as a space, so a line feed does not go through the fallback
    // fonts.
    return Global<Fonts>().For(std::max(text[i], U' '), asEmoji ? Fonts::EmojiFamily : family);
}

std::vector<Run> SplitIntoRuns(std::u32string_view text, std::string_view family) {
    const std::vector<FriBidiLevel> levels = EmbeddingLevels(text);
    std::vector<Run> runs;
    for (std::size_t i = 0; i < text.size(); ++i) {
        FontFace* face = &FaceAt(text, i, runs.empty() ? nullptr : runs.back().face, family);
        if (runs.empty() || runs.back().face != face || runs.back().level != levels[i]) {
            runs.push_back({face, levels[i], i, i});
        }
        ++runs.back().end;
    }
    return runs;
}

void ShapeRun(std::u32string_view text, const Run& run, hb_buffer_t* buffer, std::vector<ShapedGlyph>& glyphs) {
    const bool backwards = run.level % 2 != 0;
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    // Passing the whole text lets letters take their joining form from neighbours outside the run,
    // and makes clusters index `text`.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(run.first), static_cast<int>(run.end - run.first));
    hb_buffer_set_direction(buffer, backwards ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    // Fills in only what is unset, here the script; the language set above keeps the system locale
    // out.
    hb_buffer_guess_segment_properties(buffer);
    // Thickened strokes would turn "fi" into a blot.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(run.face->Shaper(), buffer, &noLigatures, backwards || run.face->IsColored() ? 0 : 1);
    // HarfBuzz returns right-to-left glyphs from left to right. Reversing restores reading order,
    // so that clusters rise, as `MarkBreaks` expects.
    if (backwards) hb_buffer_reverse(buffer);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float em = run.face->UnitsPerEm();
    for (unsigned i = 0; i < count; ++i) {
        const char32_t character = text[infos[i].cluster];
        float advance = character < U' ' ? 0.f : static_cast<float>(places[i].x_advance) / em;
        // Makes room for thicker strokes: a weight of 0.021 adds 0.0105 em. Marks without an
        // advance gain none and stay on their letter.
        if (advance > 0.f && !backwards) advance += run.face->Weight() * 0.5f;
        glyphs.push_back({.face = run.face,
                          .index = infos[i].codepoint,
                          .character = infos[i].cluster,
                          .advance = run.face->IsColored() ? EmojiAdvance : advance,
                          .offset = Vec2(places[i].x_offset, places[i].y_offset) / em,
                          .level = static_cast<std::uint8_t>(run.level),
                          .blank = IsBlank(character)});
    }
}

void MarkBreaks(std::u32string_view text, std::vector<ShapedGlyph>& glyphs) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    std::string rules(text.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr, rules.data());

    for (std::size_t i = 0; i + 1 < glyphs.size(); ++i) {
        const std::size_t next = glyphs[i + 1].character;
        // Glyphs of one letter share a cluster; the default `Never` stays between them.
        if (next <= glyphs[i].character) continue;
        // Korean reads best with its words kept whole.
        const bool insideKorean = IsHangul(text[next]) && !IsBlank(text[next - 1]);
        // A rule belongs to the character before the break, hence `next - 1`. Between two Hangul
        // syllables an allowed break becomes a last resort; after a blank it stays allowed.
        const bool allowed = rules[next - 1] == LINEBREAK_ALLOWBREAK && !insideKorean;
        glyphs[i].breakAfter = rules[next - 1] == LINEBREAK_MUSTBREAK ? LineBreak::Forced
                               : allowed                              ? LineBreak::Allowed
                                                                      : LineBreak::LastResort;
    }
}

}  // namespace

std::vector<ShapedGlyph> Shape(std::u32string_view text, std::string_view family) {
    std::vector<ShapedGlyph> glyphs;
    if (text.empty()) return glyphs;
    glyphs.reserve(text.size());
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    for (const Run& run : SplitIntoRuns(text, family)) ShapeRun(text, run, buffer.get(), glyphs);
    MarkBreaks(text, glyphs);
    return glyphs;
}

}  // namespace Engine
