#include "engine/Core/JsonText.h"

#include <algorithm>

#include "engine/Core/JsonTree.h"

namespace Engine {

std::string QuoteJson(std::string_view text) {
    // Nearly every text needs no escaping, and is spared the making of a tree and a writer.
    const auto isPlain = [](char letter) { return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\'; };
    if (!std::ranges::all_of(text, isPlain)) return WriteJson(text);
    std::string quoted(text.size() + 2, '"');
    text.copy(&quoted[1], text.size());
    return quoted;
}

}  // namespace Engine
