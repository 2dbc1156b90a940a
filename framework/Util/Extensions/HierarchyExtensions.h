#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Layers.h"

/// Searches below an object, depth first, by exact name. What is not found is null.
namespace Quillbarn::Util::HierarchyExtensions {

/// Where a search starts: an object, the object of a component, or nothing.
struct Place {
    Place(std::nullptr_t) {}
    Place(Engine::Object* object) : object(object) {}
    Place(const Engine::Component* component) : object(component ? &component->Object() : nullptr) {}

    Engine::Object* object = nullptr;
};

inline bool HasLayer(Engine::LayerMask mask, int layer) {
    return mask.Contains(layer);
}

/// A missing object is logged.
void SetLayerWithChildren(Place gobj, int layer);
void SetLayerWithChildren(Place gobj, std::string_view layerName);

/// The object itself counts, unlike in FindRecursive.
Engine::Object* ShearchChildWith(Engine::Object& gT, std::string_view name);
inline constexpr auto GetChildWith = ShearchChildWith;
Engine::Object* FindRecursive(Place trans, std::string_view name);

/// The names that contain `name`, each once and with `name` taken out: "Slot1" gives "1".
std::vector<std::string> GetChildNames(Engine::Object& gobj, std::string_view name, bool isActiveOnly);
void ShearchChildNamesWith(std::vector<std::string>& list, Engine::Object& gT, std::string_view name,
                           bool isActiveOnly);

using Objects = std::vector<Engine::Ref<Engine::Object>>;
Objects GetChildsWithName(Engine::Object& gobj, std::string_view name, bool isActiveOnly);
void ShearchChildsWithName(Objects& list, Engine::Object& gT, std::string_view name, bool isActiveOnly);

/// By a path of names, "Cart/Wheel".
Engine::Object* FindTransform(Place go, std::string_view path);
inline constexpr auto FindGameObject = FindTransform;

template <class T>
T* FindComponent(Place go, std::string_view path) {
    const Engine::Object* found = FindTransform(go, path);
    return found ? found->GetComponent<T>() : nullptr;
}

}  // namespace Quillbarn::Util::HierarchyExtensions
