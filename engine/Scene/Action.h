#pragma once

#include <string_view>
#include <vector>

#include "engine/Scene/Operation.h"

namespace Engine {

class Object;

/// Calls that content wires to a field, such as a button's click. Written "@Popup:Close", "..:SelectTab(2)",
/// "./Hint:SetActive(false)", or a list of those: an object, then an operation of one of its components (see
/// ENGINE_OPERATIONS) or its own SetActive. A call without brackets is given the value of the control.
class Action {
public:
    /// A call whose target is gone is skipped; one that throws is logged.
    void Invoke(const Argument& value = {}) const;
    bool IsEmpty() const { return calls.empty(); }

private:
    friend struct Codec<Action>;

    struct Call {
        Ref<Tracked> target;  // a component, or the object when there is no operation
        const Operation* operation = nullptr;
        Argument argument;
    };

    static Call ReadCall(const FieldReader& in);

    std::vector<Call> calls;
};

template <>
struct Codec<Action> {
    static void Read(const FieldReader& in, Action& action);
    static void Relink(const Relinker& relinker, Action& action);
};

/// Calls the operation on each component of the object that has it, and tells whether any does.
bool CallOperation(Object& object, std::string_view name, const Argument& argument = {});

}  // namespace Engine
