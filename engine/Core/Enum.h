#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

/// Gives an enumeration its names. Goes after it (after its class, if nested) in the same namespace.
#define ENGINE_ENUM(Type, ...)                                                          \
    [[maybe_unused]] inline const ::Engine::EnumTable& EnumTableOf(Type) {              \
        using enum Type;                                                                \
        static const auto table = ::Engine::EnumTable::Of(#__VA_ARGS__, {__VA_ARGS__}); \
        return table;                                                                   \
    }

namespace Engine {

/// Splits a macro's stringified argument list, "a, b, c".
std::vector<std::string_view> SplitNameList(std::string_view list);

struct EnumTable {
    std::vector<std::string_view> names;
    std::vector<std::int64_t> values;

    template <class E>
    static EnumTable Of(std::string_view nameList, std::initializer_list<E> members) {
        EnumTable table{SplitNameList(nameList), {}};
        for (const E member : members) table.values.push_back(static_cast<std::int64_t>(member));
        return table;
    }

    /// Empty for a value without a name.
    std::string_view NameOf(std::int64_t value) const;
    std::optional<std::int64_t> ValueOf(std::string_view name) const;
};

template <class E>
concept NamedEnum = requires(E value) { EnumTableOf(value); };

/// Empty for a value without a name; `Text::Of` falls back on the number.
template <NamedEnum E>
std::string_view EnumName(E value) {
    return EnumTableOf(value).NameOf(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumTableOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every member, in the order of its ENGINE_ENUM.
template <NamedEnum E>
const std::vector<E>& EnumValues() {
    static const auto members = [] {
        std::vector<E> list;
        for (const std::int64_t value : EnumTableOf(E{}).values) list.push_back(static_cast<E>(value));
        return list;
    }();
    return members;
}

}  // namespace Engine
