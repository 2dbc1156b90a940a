/*
 * Finds faces through Fontconfig and chooses one for each character. `For` tries the named family,
 * then walks the `Families` table in order, and both steps go through `Find`, which opens a family
 * on first request and caches the result, null included. The table's order is therefore the order
 * of preference, and the returned faces stay owned by the cache.
 */
#include "engine/UI/Text/Fonts.h"

#include <climits>
#include <cstdlib>
#include <stdexcept>

#include <fontconfig/fontconfig.h>

#include "engine/Core/Log.h"

namespace Engine {

namespace {

/// A family serves the characters from `first` to `last` that it has. The weights make all look equally heavy.
struct Family {
    std::string_view name;
    float weight;
    char32_t first = 0;
    char32_t last = 0x10FFFF;
};

// The CJK family stands on both sides of the emoji one. U+1F600 lies past 0x1EFFF, so the emoji
// face is asked first, while U+20000 goes on to the last entry when the emoji face lacks it.
constexpr Family Families[] = {
    {"Quicksand", 0.021f},
    {"NanumSquareRound", 0.019f, 0xAC00, 0xD7AF},
    {"Noto Sans Thai", 0.004f, 0x0E00, 0x0E7F},
    {"Noto Sans Arabic", 0.004f, 0x0600, 0xFEFF},
    {"Noto Sans", 0.006f},
    {"Noto Sans CJK JP", 0.004f, 0, 0x1EFFF},
    {Fonts::EmojiFamily, 0.f},
    {"Noto Sans CJK JP", 0.004f},
};

float WeightOf(std::string_view name) {
    for (const Family& family : Families) {
        if (family.name == name) return family.weight;
    }
    return 0.f;
}

// Gives 0 when the pattern lacks the property, because `value` is then left untouched.
int IntegerOf(FcPattern* font, const char* property) {
    int value = 0;
    FcPatternGetInteger(font, property, 0, &value);
    return value;
}

FcPattern* NearestToBold(const FcFontSet& fonts) {
    FcPattern* best = nullptr;
    int least = INT_MAX;
    for (FcPattern* font : std::span(fonts.fonts, static_cast<std::size_t>(fonts.nfont))) {
        // Slant counts against a face just as weight does: an upright demi-bold (180, 0) scores 20
        // and beats a bold italic (200, 100), which scores 100.
        const int distance = std::abs(IntegerOf(font, FC_WEIGHT) - FC_WEIGHT_BOLD) + IntegerOf(font, FC_SLANT);
        if (distance >= least) continue;
        least = distance;
        best = font;
    }
    return best;
}

}  // namespace

FontFace* Fonts::Find(std::string_view family) {
    auto found = faces.find(family);
    if (found == faces.end()) {
        found = faces.emplace(family, Open(std::string(family))).first;
        if (!found->second) Log::Error("The font \"" + found->first + "\" is not installed.");
    }
    return found->second.get();
}

FontFace& Fonts::For(char32_t character, std::string_view family) {
    FontFace* first = family.empty() ? nullptr : Find(family);
    if (first && first->Has(character)) return *first;
    for (const Family& fallback : Families) {
        if (character < fallback.first || character > fallback.last) continue;
        FontFace* face = Find(fallback.name);
        if (face && face->Has(character)) return *face;
        // Kept for its missing-glyph box, in case no face turns out to have the character.
        if (!first) first = face;
    }
    if (!first) throw std::runtime_error("No font is installed.");
    return *first;
}

// Listing, unlike matching, never answers with another family.
std::unique_ptr<FontFace> Fonts::Open(const std::string& family) {
    if (!config) config.reset(FcInitLoadConfigAndFonts());
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> wanted(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), nullptr), FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> properties(
        FcObjectSetBuild(FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, nullptr), FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(config.get(), wanted.get(), properties.get()), FcFontSetDestroy);

    FcPattern* font = fonts ? NearestToBold(*fonts) : nullptr;
    FcChar8* file = nullptr;
    if (!font || FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return nullptr;
    // `file` points into `fonts`, so the face takes its own string before the set is destroyed.
    return std::make_unique<FontFace>(reinterpret_cast<const char*>(file), IntegerOf(font, FC_INDEX), WeightOf(family));
}

void Fonts::Release::operator()(_FcConfig* catalogue) const {
    FcConfigDestroy(catalogue);
}

}  // namespace Engine
