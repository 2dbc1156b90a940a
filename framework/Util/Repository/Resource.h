#pragma once

#include <string>

#include "engine/Assets/Asset.h"
#include "engine/Scene/Templates.h"

namespace Quillbarn::Util {

/// Templates and their components stay loaded as long as the game runs; any other resource is an asset.
template <class T>
inline constexpr bool isUnloadable = !std::is_same_v<T, Engine::Object> && !std::is_base_of_v<Engine::Component, T>;

template <class T>
using Resource = std::conditional_t<isUnloadable<T>, Engine::Asset<T>, Engine::Ref<T>>;

/// Null when there is no such template, or after logging its fault.
Engine::Object* FindTemplate(std::string_view path);

/// Empty when there is nothing of that type at the path.
template <class T>
Resource<T> LoadResource(std::string_view path) {
    if constexpr (isUnloadable<T>) {
        try {
            return Engine::Asset<T>::Load(path);
        } catch (const Engine::DataError&) {
            return nullptr;
        }
    } else if constexpr (std::is_same_v<T, Engine::Object>) {
        return FindTemplate(path);
    } else {
        const Engine::Object* found = FindTemplate(path);
        return found ? found->GetComponent<T>() : nullptr;
    }
}

/// A type's name without its namespaces.
std::string ShortName(const std::type_info& type);

}  // namespace Quillbarn::Util
