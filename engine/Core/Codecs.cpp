/*
 * Turns fields of content or stored data into basic values and back, each type through its own
 * Read and Write. The vector types share two templates, and enumerations share one lookup by name.
 * What a field may hold can depend on whether its context is stored: numbers for enumerations are
 * taken there and refused elsewhere. Bad input is reported through the reader's Fail.
 */
#include "engine/Core/Codecs.h"

#include <cmath>

#include "engine/Core/Text.h"

namespace Engine {
namespace {

// One number fills every axis, so 2 read as a Vec3 gives (2, 2, 2). A list must have exactly as
// many entries as the vector has axes.
template <class Vector>
void ReadVector(const FieldReader& in, Vector& vector) {
    if (in.IsNumber()) {
        vector = Vector(in.As<float>());
        return;
    }
    ExpectElements(in, Vector::length());
    for (int i = 0; i < Vector::length(); ++i) in.Element(i).Read(vector[i]);
}

template <class Vector>
void WriteVector(const FieldWriter& out, const Vector& vector) {
    out.BeginList();
    for (int i = 0; i < Vector::length(); ++i) out.Append().Number(vector[i]);
}

// The table's names are tried first. Digits count as a value only in stored data, where
// WriteEnumKey may have put them for a value without a name; elsewhere the failure lists the names
// that would do.
std::int64_t ValueOfName(const FieldReader& in, std::string_view name, const EnumTable& table) {
    if (const auto value = table.ValueOf(name)) return *value;
    if (const auto number = Text::ParseInt(name); number && in.Context().IsStored()) return *number;
    in.Fail(Text::Format("\"{0}\" is not one of {1}", name, Text::Join(table.names, ", ")));
}

}  // namespace

void ExpectElements(const FieldReader& in, size_t count) {
    if (in.ElementCount() != count) in.Fail(Text::Format("expected {0} entries, found {1}", count, in.ElementCount()));
}

std::int64_t ReadEnum(const FieldReader& in, const EnumTable& table) {
    // Codec<E>::Write stores an enumeration as an integer, so stored data comes back as a number.
    // In other contexts the field is read as a name.
    if (in.IsNumber() && in.Context().IsStored()) return in.As<int>();
    return ValueOfName(in, in.Text(), table);
}

std::int64_t ReadEnumKey(const FieldReader& member, const EnumTable& table) {
    return ValueOfName(member, member.Key(), table);
}

std::string WriteEnumKey(std::int64_t value, const EnumTable& table) {
    const std::string_view name = table.NameOf(value);
    // A value missing from the table is written as its digits, so that it is not lost; ReadEnumKey
    // turns them back into the number when the context is stored.
    return name.empty() ? Text::Of(value) : std::string(name);
}

void Codec<bool>::Read(const FieldReader& in, bool& value) {
    value = in.Flag();
}

void Codec<bool>::Write(const FieldWriter& out, const bool& value) {
    out.Flag(value);
}

void Codec<float>::Read(const FieldReader& in, float& value) {
    // Tested while still a double, because converting a value beyond float's range is undefined.
    if (std::abs(in.Number()) > std::numeric_limits<float>::max()) in.Fail("the number is too large");
    value = static_cast<float>(in.Number());
}

void Codec<float>::Write(const FieldWriter& out, const float& value) {
    out.Number(value);
}

void Codec<double>::Read(const FieldReader& in, double& value) {
    value = in.Number();
}

void Codec<double>::Write(const FieldWriter& out, const double& value) {
    out.Number(value);
}

void Codec<std::string>::Read(const FieldReader& in, std::string& value) {
    value = in.Text();
}

void Codec<std::string>::Write(const FieldWriter& out, const std::string& value) {
    out.Text(value);
}

void Codec<Vec2>::Read(const FieldReader& in, Vec2& value) {
    ReadVector(in, value);
}

void Codec<Vec2>::Write(const FieldWriter& out, const Vec2& value) {
    WriteVector(out, value);
}

void Codec<Vec3>::Read(const FieldReader& in, Vec3& value) {
    ReadVector(in, value);
}

void Codec<Vec3>::Write(const FieldWriter& out, const Vec3& value) {
    WriteVector(out, value);
}

void Codec<Vec4>::Read(const FieldReader& in, Vec4& value) {
    ReadVector(in, value);
}

void Codec<Vec4>::Write(const FieldWriter& out, const Vec4& value) {
    WriteVector(out, value);
}

void Codec<Quat>::Read(const FieldReader& in, Quat& value) {
    // The single number has to be caught first: read as a Vec3 it would be spread over all three
    // angles instead of being the heading.
    value = in.IsNumber() ? FromHeading(in.As<float>()) : FromEuler(in.As<Vec3>());
}

void Codec<Quat>::Write(const FieldWriter& out, const Quat& value) {
    WriteVector(out, ToEuler(value));
}

void Codec<Color>::Read(const FieldReader& in, Color& value) {
    const auto color = Color::Parse(in.Text());
    if (!color) in.Fail(Text::Format("\"{0}\" is not a colour of the form #RRGGBB or #RRGGBBAA", in.Text()));
    value = *color;
}

void Codec<Color>::Write(const FieldWriter& out, const Color& value) {
    out.Text(value.ToText());
}

void Codec<Rect>::Read(const FieldReader& in, Rect& value) {
    // The order is x, y, width, height. Reading an array instead of a Vec4 keeps one number from
    // standing for all four.
    const auto numbers = in.As<std::array<float, 4>>();
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void Codec<Rect>::Write(const FieldWriter& out, const Rect& value) {
    WriteVector(out, Vec4(value.x, value.y, value.width, value.height));
}

}  // namespace Engine
