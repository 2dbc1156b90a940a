#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Core/Fields.h"
#include "engine/Scene/Operation.h"

namespace Engine {

class Component;

/// The hooks that are called often enough to be skipped for a class that does not override them.
enum class Hook { PhysicsStep, Frame, LateFrame, TriggerEnter, TriggerStay, TriggerExit };

/// What the engine knows of one component class; see ENGINE_COMPONENT.
struct ComponentType {
    const std::type_info* type;
    unsigned hooks;
    Component* (*create)();
    FieldList (*fields)(Component&);
    OperationList operations;
    std::string name;  // with its namespaces
    size_t index = 0;  // in order of registration

    bool Overrides(Hook hook) const { return hooks >> static_cast<int>(hook) & 1; }

    static void Register(ComponentType type);
    /// Throws for a class that is not registered.
    static const ComponentType& Of(const std::type_info& type);
    static const ComponentType& At(size_t index);
    /// The types whose name ends in `name` and that lie in the fewest namespaces: one, unless it is unknown or unclear.
    static const std::vector<const ComponentType*>& Named(std::string_view name);
};

}  // namespace Engine
