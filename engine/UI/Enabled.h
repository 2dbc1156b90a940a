#pragma once

#include "engine/Scene/Component.h"

namespace Engine {

/// Visits the object's enabled components that are a `T`, which may be an interface. The visit may add components.
template <class T>
void ForEachEnabled(const Object& object, auto&& visit) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (T* wanted = component.IsEnabled() ? dynamic_cast<T*>(&component) : nullptr) visit(*wanted);
    }
}

template <class T>
T* FindEnabled(const Object& object) {
    for (const auto& component : object.Components()) {
        if (T* wanted = component->IsEnabled() ? dynamic_cast<T*>(&*component) : nullptr) return wanted;
    }
    return nullptr;
}

}  // namespace Engine
