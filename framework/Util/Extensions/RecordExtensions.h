#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/Core/Fields.h"
#include "engine/Core/Text.h"
#include "framework/Util/Extensions/CollectionExtensions.h"

/// Bridges between records (types with an ENGINE_RECORD, which may list static fields too) and JSON objects whose
/// leaves are texts. They are lenient, and the two directions do not handle the same kinds of field.
namespace Quillbarn::Util::StringExtensions {

/// A leaf as text. Empty for a missing member, a null, a list or an object.
std::string MemberText(const Engine::Json& object, std::string_view name);

/// False, after a log line, for what is not a JSON object.
bool CheckJsonClass(const Engine::Json* jsonNode);

template <class T>
concept IntEnum = std::is_enum_v<T> && sizeof(T) == sizeof(int);

template <class Visit>
struct FieldVisitor {
    void Add(std::string_view nameList, auto&... fields) {
        const std::vector<std::string_view> names = Engine::SplitNameList(nameList);
        size_t index = 0;
        (visit(names.at(index++), fields), ...);
    }

    Visit visit;
};

/// Calls `visit(name, field)` for each field, in order.
template <class Record, class Visit>
void ForEachField(Record& record, Visit visit) {
    using Plain = std::remove_const_t<Record>;
    FieldVisitor<Visit> visitor{visit};
    Engine::FieldAccess::List<Plain>(const_cast<Plain&>(record), visitor);
}

/// Writes flags, 32-bit integers and enumerations, floats, doubles and texts, each as a text. Every other kind is
/// left out, and so is a text that is empty or "null". The caller includes JsonTree.h.
template <class Record, class Object = Engine::Json>
Object EncodeToJsonClass(const Record& o) {
    Object object = Object::object();
    ForEachField(o, [&]<class T>(std::string_view name, const T& field) {
        const auto write = [&](std::string_view text) { object[std::string(name)] = text; };
        if constexpr (std::is_same_v<T, bool>) {
            write(field ? "true" : "false");
        } else if constexpr (std::is_same_v<T, int> || IntEnum<T>) {
            write(Engine::Text::Of(static_cast<int>(field)));
        } else if constexpr (std::is_floating_point_v<T>) {
            write(Engine::Text::Of(field));
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!CollectionExtensions::IsNullOrEmpty(field)) write(field);
        }
    });
    return object;
}

template <class T>
void DecodeField(const std::string& text, T& field) {
    using namespace CollectionExtensions;
    if constexpr (std::is_same_v<T, bool>) {
        field = BoolValue(text, !text.empty());
    } else if constexpr (std::is_same_v<T, int> || IntEnum<T>) {
        field = static_cast<T>(IntValue(text));
        if constexpr (Engine::NamedEnum<T>) field = Engine::ParseEnum<T>(text).value_or(field);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        field = LongValue(text);
    } else if constexpr (std::is_same_v<T, float>) {
        field = FloatValue(text);
    } else if constexpr (std::is_same_v<T, std::string>) {
        field = text;
    }
}

/// Overwrites flags, 32-bit and 64-bit integers, enumerations, floats and texts; what is missing or does not parse
/// gives false, 0 or an empty text. Other kinds and static fields stay. False when there is no JSON object.
template <class Record>
bool DecodeTo(const Engine::Json* jsonNode, Record& o) {
    if (!CheckJsonClass(jsonNode)) return false;
    ForEachField(o, [&](std::string_view name, auto& field) {
        const std::less<const void*> before;
        const bool isStatic = before(&field, &o) || !before(&field, &o + 1);
        if (!isStatic) DecodeField(MemberText(*jsonNode, name), field);
    });
    return true;
}

/// The type's name, then one "name:value" line for each field. A value without a text form shows its type's name.
template <class Record>
std::string Obj2String(const Record& o) {
    std::string dump = Engine::TypeName(typeid(o)) + "\n";
    ForEachField(o, [&]<class T>(std::string_view name, const T& field) {
        if constexpr (std::is_constructible_v<Engine::Text::Argument, T>) {
            dump += Engine::Text::Format("{0}:{1}\n", name, field);
        } else {
            dump += Engine::Text::Format("{0}:{1}\n", name, Engine::TypeName(typeid(T)));
        }
    });
    return dump;
}

}  // namespace Quillbarn::Util::StringExtensions
