#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"

/// Looks below an object by a path of names such as "Panel/Title".
namespace Quillbarn::UIv2::UIComponentUtil {

/// Null when there is no such child; a missing root is logged.
Engine::Object* FindChild(Engine::Object* root, std::string_view path);

void LogNotFound(const std::type_info& type, std::string_view path);

/// A missing root or child is logged; a child without such a component gives null silently.
template <class T>
T* FindComponent(Engine::Object* root, std::string_view path) {
    Engine::Object* child = root ? FindChild(root, path) : nullptr;
    if (!child) LogNotFound(typeid(T), path);
    return child ? child->GetComponent<T>() : nullptr;
}

template <class T>
T* FindComponent(Engine::Component* root, std::string_view path) {
    return FindComponent<T>(root ? &root->Object() : nullptr, path);
}

}  // namespace Quillbarn::UIv2::UIComponentUtil
