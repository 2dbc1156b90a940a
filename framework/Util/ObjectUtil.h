#pragma once

#include "framework/Util/Repository/PrefabLoader.h"

/// Copies of templates. A failure is logged and gives null.
namespace Quillbarn::Util::ObjectUtil {

/// Where a copy stands in its parent.
struct Placement {
    Engine::Vec3 position{0};
    Engine::Vec3 scale{1};
    Engine::Quat rotation;
};

Engine::Object* Instantiate(const Engine::Object* original, Engine::Object* parent, const Placement& placement = {});

void ReportMissingComponent(const Engine::Object* copy, const std::type_info& type);

/// A copy that lacks the component stays in the scene.
template <class T>
T* Instantiate(const Engine::Object* original, Engine::Object* parent, const Placement& placement = {}) {
    const Engine::Object* copy = Instantiate(original, parent, placement);
    T* component = copy ? copy->GetComponent<T>() : nullptr;
    if (!component) ReportMissingComponent(copy, typeid(T));
    return component;
}

template <class T>
T* Instantiate(const Engine::Component* original, Engine::Object* parent, const Placement& placement = {}) {
    return Instantiate<T>(original ? &original->Object() : nullptr, parent, placement);
}

/// A missing template is not logged.
template <class T>
T* LoadAndInstantiate(std::string_view path, Engine::Object* parent, const Placement& placement = {}) {
    const Engine::Object* original = FindTemplate(path);
    return original ? Instantiate<T>(original, parent, placement) : nullptr;
}

template <class T>
T* LoadAndInstantiate(int key, Engine::Object* parent, const Placement& placement = {}) {
    const T* original = PrefabLoader::Instance().GetPrefab<T>(key);
    return original ? Instantiate<T>(original, parent, placement) : nullptr;
}

/// Destroys the component's whole object, if it is still there.
void SafeDestroy(const Engine::Ref<Engine::Component>& component);
void ChangeLayerWithAllChilds(Engine::Object* go, int layer);

}  // namespace Quillbarn::Util::ObjectUtil
