#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Color.h"

namespace Engine {

/// A text with its tags taken out.
struct MarkedText {
    std::u32string characters;
    /// One for each character, or none at all in a text without tags.
    std::vector<std::optional<Color>> colors;
};

/// Reads `<color=#RRGGBB>` and `</color>`, which may nest. Anything else is text.
MarkedText ParseMarkup(std::string_view text);

}  // namespace Engine
