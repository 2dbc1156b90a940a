/*
 * Turns the text of content into calls on objects and components, and runs them. Reading resolves
 * the object and looks up the operation once, so Invoke only has to choose the argument and call.
 * CallOperation instead looks the name up at each call, on every component of the object.
 */
#include "engine/Scene/Action.h"

#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Scene/Component.h"

namespace Engine {
namespace {

// Tries the narrowest meaning first: "false" becomes a flag, "2" a number, and whatever parses as
// neither stays text.
Argument ParseArgument(std::string_view text) {
    if (const auto flag = Text::ParseBool(text)) return *flag;
    if (const auto number = Text::ParseDouble(text)) return *number;
    return std::string(text);
}

}  // namespace

void Action::Invoke(const Argument& value) const {
    for (const Call& call : calls) {
        if (!call.target) continue;
        // An empty argument marks a call written without brackets, which takes the control's
        // value.
        const Argument& argument = std::holds_alternative<std::monostate>(call.argument) ? value : call.argument;
        Guarded(call.operation ? call.operation->name : "SetActive", [&] {
            if (call.operation) return call.operation->call(static_cast<Component&>(*call.target), argument);
            // Throws when the argument is not a flag, which ends up in the log like any failing
            // operation.
            static_cast<Object&>(*call.target).SetActive(std::get<bool>(argument));
        });
    }
}

Action::Call Action::ReadCall(const FieldReader& in) {
    const std::string_view text = in.Text();
    const size_t colon = text.find(':');
    const size_t bracket = text.find('(', colon);
    if (colon == text.npos || (bracket != text.npos && !text.ends_with(')'))) {
        in.Fail("a call is written \"Object:Operation\" or \"Object:Operation(value)\"");
    }
    // For "..:SelectTab(2)" the colon is at 2 and the bracket at 12, giving the 9 characters
    // "SelectTab". Without a bracket the count is huge, and substr stops at the end of the text.
    const std::string_view name = text.substr(colon + 1, bracket - colon - 1);
    const ReferenceKind anyObject{typeid(Object), [](Tracked& found) { return typeid(found) == typeid(Object); }};
    auto& object = static_cast<Object&>(in.Context().Resolve(in, text.substr(0, colon), anyObject));

    Call call{object};
    if (bracket != text.npos) call.argument = ParseArgument(text.substr(bracket + 1, text.size() - bracket - 2));
    // Returns before the component search, with the object as target and no operation; Invoke
    // relies on that pairing for its casts.
    if (name == "SetActive") return call;
    for (Component* component : object.Components()) {
        // The first component that has the operation gets the call, even if later ones have it
        // too.
        call.operation = component->Kind().operations.Find(name);
        if (!call.operation) continue;
        call.target = component;
        try {
            // Only a written value can be checked now; the control's value is not known until
            // Invoke.
            if (bracket != text.npos) call.operation->check(call.argument);
        } catch (const std::invalid_argument& error) {
            in.Fail(error.what());
        }
        return call;
    }
    in.Fail(Text::Format("no component of \"{0}\" has the operation \"{1}\"", object.Name(), name));
}

void Codec<Action>::Read(const FieldReader& in, Action& action) {
    action.calls.clear();
    if (in.IsNull()) return;
    if (!in.IsList()) return action.calls.push_back(Action::ReadCall(in));
    for (size_t i = 0; i < in.ElementCount(); ++i) action.calls.push_back(Action::ReadCall(in.Element(i)));
}

void Codec<Action>::Relink(const Relinker& relinker, Action& action) {
    for (Action::Call& call : action.calls) relinker.Relink(call.target);
}

bool CallOperation(Object& object, std::string_view name, const Argument& argument) {
    bool called = false;
    // By index, since an operation may add a component.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (const Operation* operation = component.Kind().operations.Find(name)) {
            Guarded(name, [&] { operation->call(component, argument); });
            called = true;
        }
    }
    return called;
}

}  // namespace Engine
