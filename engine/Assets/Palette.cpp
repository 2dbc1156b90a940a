/*
 * Resolves colour names to tones, first in a model's own entries and then in the palette shared by
 * all models. Define fills the entries, Override then swaps some for tones of the including model,
 * and Tones follows names until only plain colours are left. On the way it marks what it passes,
 * so ExpectUsed makes sense only after all parts are read.
 */
#include "engine/Assets/Palette.h"

#include <algorithm>

#include "engine/Assets/Assets.h"
#include "engine/Core/Color.h"
#include "engine/Core/Fields.h"
#include "engine/Core/Global.h"
#include "engine/Core/JsonTree.h"

namespace Engine {
namespace {

constexpr int LongestChain = 8;

std::vector<std::string> ColorsIn(const FieldReader& color) {
    if (!color.IsList()) return {color.Text()};
    // Callers pick a tone by a remainder of the list's size, which must not be 0.
    if (color.ElementCount() == 0) color.Fail("a list of colours cannot be empty");
    return color.As<std::vector<std::string>>();
}

struct SharedPalette : Palette {
    SharedPalette() {
        const ReadContext file("models/Palette.json");
        const Json json = Assets::ReadJson(file.Describe());
        Define(FieldReader(json, file));
    }
};

}  // namespace

void Palette::Define(const FieldReader& colors) {
    for (std::size_t i = 0; i < colors.MemberCount(); ++i) {
        const FieldReader color = colors.Member(i);
        // A name that is defined again keeps its place and takes the new colours.
        Entry* entry = Find(color.Key());
        if (!entry) entry = &entries.emplace_back();
        entry->name = color.Key();
        entry->colors = ColorsIn(color);
    }
}

void Palette::Override(const FieldReader& colors, Palette& outer, std::size_t copy) {
    for (std::size_t i = 0; i < colors.MemberCount(); ++i) {
        const FieldReader color = colors.Member(i);
        Entry* entry = Find(color.Key());
        if (!entry) color.Fail("the model has no colour of this name");
        entry->colors.clear();
        // Resolved at once and in the outer palette, since the names belong to the including
        // model. From here on Resolve finds only tones in this entry.
        entry->tones = outer.Tones(color);
        // Of three colours, copy 4 takes number 1. A single name that stands for several tones
        // keeps them all.
        if (color.IsList()) entry->tones = {entry->tones[copy % entry->tones.size()]};
    }
}

std::vector<Tone> Palette::Tones(const FieldReader& color) {
    std::vector<Tone> tones;
    for (const std::string& each : ColorsIn(color)) Resolve(color, each, tones, 0);
    return tones;
}

void Palette::ExpectUsed(const FieldReader& colors) {
    for (std::size_t i = 0; i < colors.MemberCount(); ++i) {
        const FieldReader color = colors.Member(i);
        // Expects colours that were given to Define before, so that each has an entry.
        if (!Find(color.Key())->used) color.Fail("no part has this colour");
    }
}

Palette& Palette::Shared() {
    return Global<SharedPalette>();
}

Palette::Entry* Palette::Find(std::string_view name) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.name == name; });
    return found == entries.end() ? nullptr : &*found;
}

void Palette::Resolve(const FieldReader& place, const std::string& color, std::vector<Tone>& tones, int depth) {
    if (const std::optional<Color> plain = Color::Parse(color)) {
        tones.push_back({ToByte(plain->r), ToByte(plain->g), ToByte(plain->b), ToByte(plain->a)});
        return;
    }
    // Names that lead back to each other, such as a to b to a, end here instead of recursing
    // forever.
    if (depth > LongestChain) place.Fail("the colour \"" + color + "\" is defined by itself");
    Entry* entry = Find(color);
    // From here the search stays in the shared palette, so a shared colour does not change when a
    // model redefines a name that it builds on.
    if (!entry && this != &Shared()) return Shared().Resolve(place, color, tones, depth);
    if (!entry) place.Fail("there is no colour \"" + color + "\"");
    entry->used = true;
    tones.insert(tones.end(), entry->tones.begin(), entry->tones.end());
    for (const std::string& each : entry->colors) Resolve(place, each, tones, depth + 1);
}

}  // namespace Engine
