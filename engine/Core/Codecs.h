#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/Enum.h"
#include "engine/Core/FieldReader.h"
#include "engine/Core/OrderedMap.h"
#include "engine/Core/Rect.h"
#include "engine/Core/Ref.h"

// A codec has `Read(const FieldReader&, T&)`, and may have `Write(const FieldWriter&, const T&)` and, if the type
// holds references, `Relink(const Relinker&, T&)`.
namespace Engine {

/// Makes the references of a copied tree of objects point into the copy.
class Relinker {
public:
    /// Null for what lies outside the copied tree.
    virtual Tracked* CopyOf(Handle original) const = 0;

    template <class T>
    void Relink(T& value) const {
        if constexpr (requires { Codec<T>::Relink(*this, value); }) Codec<T>::Relink(*this, value);
    }

protected:
    ~Relinker() = default;
};

/// Declares, inside namespace Engine, a codec whose Read and Write are defined in a source file.
#define ENGINE_CODEC(Type)                                            \
    template <>                                                       \
    struct Codec<Type> {                                              \
        static void Read(const FieldReader& in, Type& value);         \
        static void Write(const FieldWriter& out, const Type& value); \
    }

ENGINE_CODEC(bool);
ENGINE_CODEC(float);
ENGINE_CODEC(double);
ENGINE_CODEC(std::string);
ENGINE_CODEC(Vec2);  // a list, or one number for every axis
ENGINE_CODEC(Vec3);
ENGINE_CODEC(Vec4);
ENGINE_CODEC(Quat);  // Euler angles, or one number for the heading
ENGINE_CODEC(Color);
ENGINE_CODEC(Rect);

template <std::integral T>
struct Codec<T> {
    static void Read(const FieldReader& in, T& value) {
        constexpr std::int64_t Most = sizeof(T) < sizeof(std::int64_t) ? std::numeric_limits<T>::max() : INT64_MAX;
        value = static_cast<T>(in.Integer(std::numeric_limits<T>::min(), Most));
    }
    static void Write(const FieldWriter& out, T value) { out.Integer(static_cast<std::int64_t>(value)); }
};

std::int64_t ReadEnum(const FieldReader& in, const EnumTable& table);
std::int64_t ReadEnumKey(const FieldReader& member, const EnumTable& table);
std::string WriteEnumKey(std::int64_t value, const EnumTable& table);

template <NamedEnum E>
struct Codec<E> {
    static void Read(const FieldReader& in, E& value) { value = static_cast<E>(ReadEnum(in, EnumTableOf(value))); }
    static void Write(const FieldWriter& out, E value) { out.Integer(static_cast<std::int64_t>(value)); }
};

/// "/Street/Cart" is from the scene's root; ".", "./Wheel" and "../Sign" are from this object; "@Sign" and
/// "@Cart/Sign" find the nearest object whose path ends so; anything else is a template. Null is no object.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const FieldReader& in, Ref<T>& ref) {
        const ReferenceKind kind{typeid(T), [](Tracked& target) { return dynamic_cast<T*>(&target) != nullptr; }};
        ref = in.IsNull() ? nullptr : dynamic_cast<T*>(&in.Context().Resolve(in, in.Text(), kind));
    }
    static void Relink(const Relinker& relinker, Ref<T>& ref) {
        if (Tracked* copy = relinker.CopyOf(ref.Lifetime())) ref = dynamic_cast<T*>(copy);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const FieldReader& in, std::optional<T>& value) {
        if (in.IsNull()) return value.reset();
        if (!value) value.emplace();
        in.Read(*value);
    }
    static void Write(const FieldWriter& out, const std::optional<T>& value) {
        if (value) out.Write(*value);
    }
    static void Relink(const Relinker& relinker, std::optional<T>& value) {
        if (value) relinker.Relink(*value);
    }
};

template <class List>
struct ListCodec {
    using Value = typename List::value_type;

    static void Write(const FieldWriter& out, const List& list) {
        out.BeginList();
        for (const Value& value : list) out.Append().Write(value);
    }
    static void Relink(const Relinker& relinker, List& list)
        requires(!std::is_arithmetic_v<Value>)
    {
        for (Value& value : list) relinker.Relink(value);
    }
};

template <class T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {
    static void Read(const FieldReader& in, std::vector<T>& list) {
        if (!in.Context().IsStored()) list.clear();
        for (size_t i = 0; i < in.ElementCount(); ++i) list.push_back(in.Element(i).As<T>());
    }
};

void ExpectElements(const FieldReader& in, size_t count);

template <class T, size_t Count>
struct Codec<std::array<T, Count>> : ListCodec<std::array<T, Count>> {
    static void Read(const FieldReader& in, std::array<T, Count>& list) {
        ExpectElements(in, Count);
        for (size_t i = 0; i < Count; ++i) in.Element(i).Read(list[i]);
    }
};

/// Keyed by text or by an enumeration's names. Reading adds to the table and overwrites.
template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
    static void Read(const FieldReader& in, OrderedMap<Key, Value>& table) {
        for (size_t i = 0; i < in.MemberCount(); ++i) {
            const FieldReader member = in.Member(i);
            if constexpr (NamedEnum<Key>) {
                member.Read(table[static_cast<Key>(ReadEnumKey(member, EnumTableOf(Key{})))]);
            } else {
                member.Read(table[Key(member.Key())]);
            }
        }
    }
    static void Write(const FieldWriter& out, const OrderedMap<Key, Value>& table) {
        out.BeginRecord();
        for (const auto& [key, value] : table) {
            if constexpr (NamedEnum<Key>) {
                out.Member(WriteEnumKey(static_cast<std::int64_t>(key), EnumTableOf(key))).Write(value);
            } else {
                out.Member(key).Write(value);
            }
        }
    }
    static void Relink(const Relinker& relinker, OrderedMap<Key, Value>& table) {
        for (auto& entry : table) relinker.Relink(entry.second);
    }
};

}  // namespace Engine
