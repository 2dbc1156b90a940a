/*
 * Strips colour tags from a text and notes the colour of each remaining character. `ParseMarkup`
 * alternates between `TakeTag`, which keeps a stack of open colours, and copying plain stretches
 * up to the next `<`.
 */
#include "engine/UI/Text/Markup.h"

#include "engine/Core/Utf8.h"

namespace Engine {

namespace {

constexpr std::string_view Opening = "<color=";
constexpr std::string_view Closing = "</color>";

/// Takes the tag that `text` starts with, if it is one.
bool TakeTag(std::string_view& text, std::vector<Color>& open) {
    if (text.starts_with(Closing) && !open.empty()) {
        open.pop_back();
        text.remove_prefix(Closing.size());
        return true;
    }
    const std::size_t end = text.find('>');
    if (!text.starts_with(Opening) || end == std::string_view::npos) return false;
    const std::optional<Color> color = Color::Parse(text.substr(Opening.size(), end - Opening.size()));
    if (!color) return false;
    open.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

}  // namespace

MarkedText ParseMarkup(std::string_view text) {
    if (text.find(Opening) == std::string_view::npos) return {Utf8::Decode(text), {}};

    MarkedText marked;
    std::vector<Color> open;
    while (!text.empty()) {
        if (TakeTag(text, open)) continue;
        // The search starts at 1 so that a `<` which begins no tag is taken as text and the loop
        // moves on: "a<b" yields "a", then "<b".
        const std::string_view stretch = text.substr(0, text.find('<', 1));
        marked.characters += Utf8::Decode(stretch);
        // Only the newly added characters get the innermost colour.
        marked.colors.resize(marked.characters.size(), open.empty() ? std::nullopt : std::optional(open.back()));
        text.remove_prefix(stretch.size());
    }
    return marked;
}

}  // namespace Engine
