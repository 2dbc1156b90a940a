/*
 * Finds a key by name, ignoring case: single letters are computed, other names are looked up in a
 * table.
 */
#include "engine/Platform/Key.h"

#include <utility>

#include "engine/Core/Text.h"

namespace Engine {

namespace {

// Names are compared after lowering, so entries must be lower case.
constexpr std::pair<std::string_view, Key> NamedKeys[] = {
    {"left", Key::Left},     {"right", Key::Right},         {"up", Key::Up},         {"down", Key::Down},
    {"escape", Key::Escape}, {"back", Key::Escape},         {"return", Key::Return}, {"space", Key::Space},
    {"tab", Key::Tab},       {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"home", Key::Home},
    {"end", Key::End}};

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    const std::string lower = Text::Lower(name);
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') {
        // Relies on A to Z being consecutive in `Key`: "c" gives 0 + 99 - 97 = 2, `Key::C`.
        return static_cast<Key>(static_cast<int>(Key::A) + lower[0] - 'a');
    }
    for (const auto& [keyName, key] : NamedKeys) {
        if (lower == keyName) return key;
    }
    return std::nullopt;
}

}  // namespace Engine
