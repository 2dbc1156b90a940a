/*
 * Looks up operations by name and checks that an argument read from content holds the kind of
 * value a method needs. The argument keeps the type it had in the content, and a mismatch throws
 * an invalid_argument that says what was expected.
 */
#include "engine/Scene/Operation.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Core/Text.h"

namespace Engine {
namespace {

template <class T>
const T& Expect(const Argument& argument, std::string_view what) {
    const T* value = std::get_if<T>(&argument);
    if (!value) throw std::invalid_argument(Text::Format("the operation takes {0}", what));
    return *value;
}

}  // namespace

const Operation* OperationList::Find(std::string_view name) const {
    // From the back, where a subclass's operation hides its base's.
    const auto found = std::ranges::find(operations.rbegin(), operations.rend(), name, &Operation::name);
    return found == operations.rend() ? nullptr : &*found;
}

bool OperationList::FlagOf(const Argument& argument) {
    return Expect<bool>(argument, "true or false");
}

double OperationList::NumberOf(const Argument& argument) {
    return Expect<double>(argument, "a number");
}

const std::string& OperationList::TextOf(const Argument& argument) {
    return Expect<std::string>(argument, "a text");
}

std::int64_t OperationList::MemberOf(const Argument& argument, const EnumTable& table) {
    // A number is taken as the member's value and is not looked up in the table; a text must be
    // one of the names.
    if (const double* number = std::get_if<double>(&argument)) return TruncateToInt(*number);
    if (const auto value = table.ValueOf(TextOf(argument))) return *value;
    throw std::invalid_argument("the operation takes one of " + Text::Join(table.names, ", "));
}

void Codec<Argument>::Read(const FieldReader& in, Argument& argument) {
    // Text comes last as the fallback, so a field of some other kind is left for Text() to deal
    // with.
    if (in.IsNull()) {
        argument = {};
    } else if (in.IsFlag()) {
        argument = in.Flag();
    } else if (in.IsNumber()) {
        argument = in.Number();
    } else {
        argument = in.Text();
    }
}

}  // namespace Engine
