/*
 * Reads and fills JSON values while keeping track of where they sit. Each getter of a reader
 * checks the value's kind before taking it, and a mismatch ends in `Fail`, which throws with the
 * source and the path. That path is not stored: an inner reader points to its outer one, and
 * `Path` follows those pointers when an error needs it. Writers hold just a pointer to the value
 * and change it in place.
 */
#include "engine/Core/FieldReader.h"

#include <cmath>
#include <cstdlib>

#include <cxxabi.h>

#include "engine/Core/JsonTree.h"
#include "engine/Core/Math.h"
#include "engine/Core/Text.h"

namespace Engine {
namespace {

/// Out of line, so that a check which holds costs a comparison and no more.
[[noreturn, gnu::noinline]] void FailExpecting(const FieldReader& field, std::string_view what) {
    constexpr size_t LongestQuote = 60;
    // The found value is cut to 60 characters, so that a wrong field holding a large list does not
    // flood the message.
    field.Fail(Text::Format("expected {0}, found {1}", what, WriteJson(field.Tree()).substr(0, LongestQuote)));
}

}  // namespace

Tracked& ReadContext::Resolve(const FieldReader& field, std::string_view, const ReferenceKind&) const {
    field.Fail("only a scene or a template can refer to an object");
}

bool FieldReader::IsNull() const {
    return json->is_null();
}

bool FieldReader::IsFlag() const {
    return json->is_boolean();
}

bool FieldReader::IsNumber() const {
    return json->is_number();
}

bool FieldReader::IsText() const {
    return json->is_string();
}

bool FieldReader::IsList() const {
    return json->is_array();
}

bool FieldReader::IsRecord() const {
    return json->is_object();
}

bool FieldReader::Flag() const {
    Expect(IsFlag(), "true or false");
    return json->get<bool>();
}

double FieldReader::Number() const {
    Expect(IsNumber(), "a number");
    return json->get<double>();
}

std::int64_t FieldReader::Integer(std::int64_t least, std::int64_t most) const {
    // The double serves only the test for wholeness: 3.0 passes as 3 and 2.5 is refused. An
    // integer is read again from the JSON below, so 9007199254740993 keeps its last digit, which a
    // double would lose.
    const double number = Number();
    Expect(number == std::floor(number), "a whole number");
    // Catches what a signed 64-bit integer cannot hold, whatever the caller's limits are.
    // 9223372036854775808 is held as unsigned and would turn negative when read as signed, so that
    // it could slip under `most`. For a number written as a float, the size must stay below 2^63.
    const bool fits = json->is_number_unsigned() ? json->get<std::uint64_t>() <= std::uint64_t{INT64_MAX}
                                                 : json->is_number_integer() || std::abs(number) < 0x1p63;
    const std::int64_t whole = json->is_number_float() ? TruncateToLong(number) : json->get<std::int64_t>();
    if (!fits || whole < least || whole > most) Fail(Text::Format("must be from {0} to {1}", least, most));
    return whole;
}

const std::string& FieldReader::Text() const {
    Expect(IsText(), "a text");
    return json->get_ref<const std::string&>();
}

size_t FieldReader::ElementCount() const {
    Expect(IsList(), "a list");
    return json->size();
}

FieldReader FieldReader::Element(size_t position) const {
    if (position >= ElementCount()) Fail(Text::Format("needs at least {0} entries", position + 1));
    // An element has no name; `Path` shows its position instead.
    return Inner((*json)[position], {}, position);
}

size_t FieldReader::MemberCount() const {
    Expect(IsRecord(), "a record in braces");
    return json->size();
}

FieldReader FieldReader::Member(size_t position) const {
    if (position >= MemberCount()) Fail(Text::Format("needs at least {0} members", position + 1));
    // Members are addressed by position in the order in which the object stores them. The key is a
    // view of the name inside the JSON, so it lasts only as long as that tree.
    const auto& [name, value] = json->get_ref<const Json::object_t&>().begin()[static_cast<std::ptrdiff_t>(position)];
    return Inner(value, name, position);
}

// Matches the exact case, for stored data too. A missing name gives nothing, but a value that is
// not a record throws.
std::optional<FieldReader> FieldReader::Find(std::string_view name) const {
    const size_t count = MemberCount();
    const auto* members = json->get_ref<const Json::object_t&>().data();
    for (size_t i = 0; i < count; ++i) {
        if (members[i].first == name) return Member(i);
    }
    return std::nullopt;
}

void FieldReader::Fail(std::string_view problem) const {
    throw DataError(outer ? Text::Format("{0}, field \"{1}\": {2}", context->Describe(), Path(), problem)
                          : Text::Format("{0}: {1}", context->Describe(), problem));
}

FieldReader FieldReader::Inner(const Json& value, std::string_view name, size_t position) const {
    FieldReader inner(value, *context);
    // Keeps the address of this reader, which must therefore stay alive and in place for as long
    // as the inner one may fail.
    inner.outer = this;
    inner.key = name;
    inner.index = position;
    return inner;
}

void FieldReader::Expect(bool holds, std::string_view what) const {
    if (!holds) FailExpecting(*this, what);
}

// Builds the place from the outside in. For the name of the third entry of a root member `items`,
// the calls give "items", then "items[2]", then "items[2].name". The root adds nothing, so an
// entry of a root list is just "[2]".
std::string FieldReader::Path() const {
    if (!outer) return {};
    if (outer->IsList()) return Text::Format("{0}[{1}]", outer->Path(), index);
    return outer->outer ? Text::Format("{0}.{1}", outer->Path(), key) : std::string(key);
}

void FieldWriter::Flag(bool value) const {
    *json = value;
}

void FieldWriter::Integer(std::int64_t value) const {
    *json = value;
}

void FieldWriter::Number(float value) const {
    // Through its shortest text, so that 0.1 is not written as 0.10000000149011612.
    Number(Text::ParseDouble(Text::Of(value)).value_or(value));
}

void FieldWriter::Number(double value) const {
    *json = value;
}

void FieldWriter::Text(std::string_view value) const {
    *json = value;
}

void FieldWriter::BeginList() const {
    *json = Json::array();
}

// The first append turns a null value into a list, but a list that stays empty needs `BeginList`,
// or it would remain null.
FieldWriter FieldWriter::Append() const {
    return FieldWriter(json->emplace_back());
}

void FieldWriter::BeginRecord() const {
    // A record that grows copies all that it holds, since its keys cannot be moved.
    constexpr size_t UsualCount = 16;
    *json = Json::object();
    json->get_ref<Json::object_t&>().reserve(UsualCount);
}

// A new name is added with a null value, which stays if nothing is written to it. A name already
// there gives its present value.
FieldWriter FieldWriter::Member(std::string_view name) const {
    return FieldWriter((*json)[name]);
}

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc and so is released with `free`. If demangling
    // fails, the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    // The anonymous part has to go first, while its "::" is still there to match:
    // "Engine::(anonymous namespace)::Door" becomes "Engine::Door" and then "Engine.Door".
    return Text::Replace(Text::Replace(name ? name.get() : type.name(), "(anonymous namespace)::", ""), "::", ".");
}

}  // namespace Engine
