/*
 * Converts an enumeration's members between names and numbers by linear search. `names` and
 * `values` run in parallel, so the index of a hit in one picks the answer from the other.
 */
#include "engine/Core/Enum.h"

#include <algorithm>

#include "engine/Core/Text.h"

namespace Engine {

std::vector<std::string_view> SplitNameList(std::string_view list) {
    if (list.empty()) return {};
    std::vector<std::string_view> names = Text::Split(list, ',');
    for (std::string_view& name : names) name = Text::Trim(name);
    return names;
}

std::string_view EnumTable::NameOf(std::int64_t value) const {
    // Of two members with equal values, the one listed first gives the name.
    const auto found = std::ranges::find(values, value);
    return found == values.end() ? std::string_view() : names[found - values.begin()];
}

std::optional<std::int64_t> EnumTable::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(values[found - names.begin()]);
}

}  // namespace Engine
