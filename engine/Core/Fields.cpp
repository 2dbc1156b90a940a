/*
 * Runs reading, writing, copying and relinking over a list of an object's fields without knowing
 * their types. `Append` pairs each name with an address and the functions for its type, and the
 * other methods loop over these entries and call through them. The order of the list matters,
 * since `Write` follows it and `CopyFrom` pairs fields by it.
 */
#include "engine/Core/Fields.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Core/JsonTree.h"
#include "engine/Core/Text.h"

namespace Engine {

void FieldList::Append(std::string_view& nameList, void* value, const Operations& operations) {
    // From "a, b" this takes "a" and leaves "b". At the last name `comma` is npos, and the `min`
    // below turns the failed search into the full length, which empties the list.
    const size_t comma = nameList.find(',');
    const Field field{nameList.substr(0, comma), value, &operations};
    if (count < few.size()) {
        few[count] = field;
    } else {
        // Happens once, at the 17th field: the first 16 are copied over, and from then on `Fields`
        // returns `spilled`.
        if (spilled.empty()) spilled.assign(few.begin(), few.end());
        spilled.push_back(field);
    }
    ++count;
    nameList.remove_prefix(std::min(nameList.find_first_not_of(", ", comma), nameList.size()));
}

std::span<const FieldList::Field> FieldList::Fields() const {
    return count <= few.size() ? std::span(few).first(count) : std::span(spilled);
}

void FieldList::Read(const FieldReader& record) const {
    // The record drives the loop, so a field that it does not mention keeps its value.
    for (size_t i = 0; i < record.MemberCount(); ++i) ReadMember(record.Member(i));
}

void FieldList::ReadMember(const FieldReader& member) const {
    const std::span<const Field> fields = Fields();
    auto field = std::ranges::find(fields, member.Key(), &Field::name);
    if (member.Context().IsStored()) {
        const auto matches = [&](const Field& other) { return Text::EqualsIgnoringCase(other.name, member.Key()); };
        // The exact name is tried first, so that two fields differing only in case each get their
        // own member.
        if (field == fields.end()) field = std::ranges::find_if(fields, matches);
        if (field == fields.end() || member.IsNull()) return;
    } else if (field == fields.end()) {
        std::vector<std::string_view> names;
        names.reserve(fields.size());
        for (const Field& known : fields) names.push_back(known.name);
        member.Fail("no such field; there are " + Text::Join(names, ", "));
    }
    field->operations->read(member, field->value);
}

void FieldList::Write(const FieldWriter& record) const {
    record.BeginRecord();
    for (const Field& field : Fields()) field.operations->write(record.Member(field.name), field.value);
}

void FieldList::CopyFrom(const FieldList& source) const {
    const std::span<const Field> fields = Fields();
    const std::span<const Field> from = source.Fields();
    // Fields are paired by position and copied as the target's type, so both lists must begin with
    // the same fields. Extra ones at the end of the source are ignored.
    if (from.size() < fields.size()) throw std::out_of_range("the source lists fewer fields");
    for (size_t i = 0; i < fields.size(); ++i) fields[i].operations->copy(from[i].value, fields[i].value);
}

void FieldList::Relink(const Relinker& relinker) const {
    for (const Field& field : Fields()) field.operations->relink(relinker, field.value);
}

void ReadJsonText(std::string_view text, const ReadContext& context, void* value,
                  void (*read)(const FieldReader&, void*)) {
    // The tree is gone on return, so `read` must not leave views or pointers into it in the value.
    const Json json = ParseJson(text, context.Describe());
    read(FieldReader(json, context), value);
}

std::string WriteJsonText(const void* value, void (*write)(const FieldWriter&, const void*), bool indented) {
    Json json;
    write(FieldWriter(json), value);
    return WriteJson(json, indented);
}

}  // namespace Engine
