#pragma once

#include <string_view>

#include "engine/Scene/Component.h"

namespace Engine {

/// Objects in assets/templates/<path>.json. Each is loaded once and lies outside the scene, where its fields can be
/// read but no hook runs.
namespace Templates {

/// Whether there is such a file, sound or not.
bool Exists(std::string_view path);
/// Throws a DataError when the template is missing or faulty.
Object& Load(std::string_view path);
/// Null when there is no such file; a faulty one throws.
Object* Find(std::string_view path);

}  // namespace Templates

/// Copies a template, or any object, into the scene with its name and local pose. References into the original point
/// into the copy. If the copy is active, its OnCreate and OnEnable calls run inside this one.
Object& Instantiate(const Object& original, Object* parent = nullptr);
/// The world pose is set before any hook runs.
Object& Instantiate(const Object& original, Vec3 position, Quat rotation, Object* parent = nullptr);

Component& CounterpartIn(Object& copy, const Component& original);

/// Copies the component's whole object and gives the copy of that component.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Object* parent = nullptr) {
    return static_cast<T&>(CounterpartIn(Instantiate(original.Object(), parent), original));
}

template <std::derived_from<Component> T>
T& Instantiate(const T& original, Vec3 position, Quat rotation, Object* parent = nullptr) {
    return static_cast<T&>(CounterpartIn(Instantiate(original.Object(), position, rotation, parent), original));
}

}  // namespace Engine
