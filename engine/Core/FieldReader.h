#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/Core/Json.h"

namespace Engine {

class FieldReader;
class Tracked;

/// How a type is read from and written to JSON; see Codecs.h. Specialise it to make a new kind of field.
template <class T>
struct Codec;

/// What a reference field wants to point at.
struct ReferenceKind {
    const std::type_info& type;
    bool (*accepts)(Tracked&);
};

/// Where the JSON being read comes from.
class ReadContext {
public:
    /// Content is ours and read strictly. Stored data may be from another version: unknown members are ignored, names
    /// match in any case, enumerations may be numbers, null keeps the default, and lists grow instead of being
    /// replaced.
    enum Kind { Content, Stored };

    explicit ReadContext(std::string source, Kind kind = Content) : source(std::move(source)), kind(kind) {}
    virtual ~ReadContext() = default;

    bool IsStored() const { return kind == Stored; }
    /// The start of every error message.
    virtual std::string Describe() const { return source; }
    /// Only scenes and templates can hold references.
    virtual Tracked& Resolve(const FieldReader& field, std::string_view path, const ReferenceKind& wanted) const;

private:
    std::string source;
    Kind kind;
};

/// One JSON value together with its place, so that a wrong type throws a DataError naming the file and the field.
/// It borrows the JSON, the context and the reader that it came from.
class FieldReader {
public:
    FieldReader(const Json& json, const ReadContext& context) : json(&json), context(&context) {}

    bool IsNull() const;
    bool IsFlag() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsRecord() const;

    bool Flag() const;
    double Number() const;
    std::int64_t Integer(std::int64_t least, std::int64_t most) const;
    const std::string& Text() const;

    size_t ElementCount() const;
    FieldReader Element(size_t index) const;
    size_t MemberCount() const;
    FieldReader Member(size_t index) const;
    std::optional<FieldReader> Find(std::string_view name) const;
    /// The member's name, for a reader that came from Member or Find.
    std::string_view Key() const { return key; }

    template <class T>
    void Read(T& value) const {
        Codec<T>::Read(*this, value);
    }

    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }

    const Json& Tree() const { return *json; }
    const ReadContext& Context() const { return *context; }
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    FieldReader Inner(const Json& value, std::string_view name, size_t position) const;
    void Expect(bool holds, std::string_view what) const;
    std::string Path() const;

    const Json* json;
    const ReadContext* context;
    const FieldReader* outer = nullptr;
    std::string_view key;
    size_t index = 0;
};

/// Fills one JSON value. A writer from Append or Member is valid until the next such call on its source.
class FieldWriter {
public:
    explicit FieldWriter(Json& json) : json(&json) {}

    void Flag(bool value) const;
    void Integer(std::int64_t value) const;
    void Number(float value) const;
    void Number(double value) const;
    void Text(std::string_view value) const;
    void BeginList() const;
    FieldWriter Append() const;
    void BeginRecord() const;
    FieldWriter Member(std::string_view name) const;

    /// A type that has no written form stays null.
    template <class T>
    void Write(const T& value) const {
        if constexpr (requires { Codec<T>::Write(*this, value); }) Codec<T>::Write(*this, value);
    }

    Json& Tree() const { return *json; }

private:
    Json* json;
};

/// A type's name as content writes it: namespaces joined by dots.
std::string TypeName(const std::type_info& type);

}  // namespace Engine
