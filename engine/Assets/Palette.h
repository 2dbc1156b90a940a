#pragma once

#include <string>
#include <vector>

#include "engine/Assets/Shapes/Primitive.h"

namespace Engine {

class FieldReader;

/// The colour names of one model, over those that all models share (`models/Palette.json`).
/// A colour is "#RRGGBB", a name, or a list of those.
class Palette {
public:
    /// Adds or replaces names. They may refer to one another, in any order.
    void Define(const FieldReader& colors);
    /// Replaces names with colours of the including model. Of a list written in place, copy number `copy` gets one.
    void Override(const FieldReader& colors, Palette& outer, std::size_t copy);

    /// At least one tone.
    std::vector<Tone> Tones(const FieldReader& color);
    /// Throws for a name in `colors` that nothing has asked for, which is a misspelling.
    void ExpectUsed(const FieldReader& colors);

private:
    struct Entry {
        std::string name;
        std::vector<std::string> colors;
        std::vector<Tone> tones;  ///< When overridden.
        bool used = false;
    };

    static Palette& Shared();
    Entry* Find(std::string_view name);
    void Resolve(const FieldReader& place, const std::string& color, std::vector<Tone>& tones, int depth);

    std::vector<Entry> entries;
};

}  // namespace Engine
