#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Codecs.h"

/// Names the fields of a class beyond those of its base. The one list serves loading, copying and JSON records.
#define ENGINE_FIELDS(Type, Base, ...)                          \
    friend struct ::Engine::FieldAccess;                        \
    void ListFields(auto& fieldList) {                          \
        static_assert(std::is_same_v<decltype(this), Type*>);   \
        ::Engine::FieldAccess::List<Base>(*this, fieldList);    \
        fieldList.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }

/// Names the fields of a plain record. If it has `void Validate(const FieldReader&)`, that runs after reading.
#define ENGINE_RECORD(...) ENGINE_RECORD_AS(#__VA_ARGS__, __VA_ARGS__)

/// For a record whose stored names differ from its fields': ENGINE_RECORD_AS("Type, Grade", type, grade).
#define ENGINE_RECORD_AS(names, ...)       \
    friend struct ::Engine::FieldAccess;   \
    void ListFields(auto& fieldList) {     \
        fieldList.Add(names, __VA_ARGS__); \
    }

namespace Engine {

/// The fields of one object, each with the operations of its type. Valid as long as the object.
class FieldList {
public:
    template <class... Values>
    void Add(std::string_view nameList, Values&... values) {
        (Append(nameList, &values, OperationsOf<Values>), ...);
    }

    void Read(const FieldReader& record) const;
    /// Reads one member into the field of its name.
    void ReadMember(const FieldReader& member) const;
    void Write(const FieldWriter& record) const;
    /// `source` lists an object of the same type.
    void CopyFrom(const FieldList& source) const;
    void Relink(const Relinker& relinker) const;

private:
    struct Operations {
        void (*read)(const FieldReader&, void*);
        void (*write)(const FieldWriter&, const void*);
        void (*copy)(const void* from, void* to);
        void (*relink)(const Relinker&, void*);
    };

    struct Field {
        std::string_view name;
        void* value;
        const Operations* operations;
    };

    template <class T>
    static constexpr Operations OperationsOf{
        [](const FieldReader& in, void* value) { in.Read(*static_cast<T*>(value)); },
        [](const FieldWriter& out, const void* value) { out.Write(*static_cast<const T*>(value)); },
        [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
        [](const Relinker& relinker, void* value) { relinker.Relink(*static_cast<T*>(value)); },
    };

    /// Takes the field's name off the front of `nameList`.
    void Append(std::string_view& nameList, void* value, const Operations& operations);
    std::span<const Field> Fields() const;

    // Most lists are made for a moment and are short, so they keep their fields in place; a longer one moves them all
    // into `spilled`.
    std::array<Field, 16> few{};
    size_t count = 0;
    std::vector<Field> spilled;
};

/// The friend through which private fields are reached.
struct FieldAccess {
    template <class T>
    static constexpr bool IsRecord = requires(T& value, FieldList& list) { value.ListFields(list); };

    template <class T>
    static void List(std::type_identity_t<T>& value, auto& list) {
        value.ListFields(list);
    }

    template <class T>
    static void ListOperations(auto& list) {
        T::ListOperations(list);
    }

    static void Validate(auto& record, const FieldReader& in) {
        if constexpr (requires { record.Validate(in); }) record.Validate(in);
    }
};

template <class T>
concept Record = FieldAccess::IsRecord<T>;

template <Record T>
FieldList FieldsOf(T& record) {
    FieldList list;
    FieldAccess::List<T>(record, list);
    return list;
}

template <Record T>
struct Codec<T> {
    static void Read(const FieldReader& in, T& record) {
        FieldsOf(record).Read(in);
        FieldAccess::Validate(record, in);
    }
    static void Write(const FieldWriter& out, const T& record) { FieldsOf(const_cast<T&>(record)).Write(out); }
    static void Relink(const Relinker& relinker, T& record) { FieldsOf(record).Relink(relinker); }
};

void ReadJsonText(std::string_view text, const ReadContext& context, void* value,
                  void (*read)(const FieldReader&, void*));
std::string WriteJsonText(const void* value, void (*write)(const FieldWriter&, const void*), bool indented);

/// Lays JSON text over a value. Throws a DataError, and the value may then be partly changed.
template <class T>
void FromJson(std::string_view text, T& value, const ReadContext& context) {
    ReadJsonText(text, context, &value, [](const FieldReader& in, void* to) { in.Read(*static_cast<T*>(to)); });
}

/// Fields in their listed order, enumerations as numbers, and as names where they key a table.
template <class T>
std::string ToJson(const T& value, bool indented = false) {
    const auto write = [](const FieldWriter& out, const void* from) { out.Write(*static_cast<const T*>(from)); };
    return WriteJsonText(&value, write, indented);
}

}  // namespace Engine
