#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"

/// One scene is up at a time, from assets/scenes/<name>.json, together with the kept objects.
namespace Engine::Scenes {

/// The program's scenes in build order. A scene outside the list can be loaded by name only.
void SetList(std::vector<std::string> names);
const std::vector<std::string>& List();
/// -1 for a name that is not in the list.
int IndexOf(std::string_view name);

/// Replaces the scene at the end of this frame; a later request replaces this one. A missing or faulty scene is
/// logged, and the present one stays.
void Load(std::string_view name);
void Load(int index);
/// Carries out the request, if there is one. The runtime calls it between frames.
void FinishLoading();

/// Empty before the first scene.
const std::string& ActiveName();
int ActiveIndex();
/// Raised while the old scene is still whole, once the new one is known to be sound.
Event<>& OnLeaving();

/// Adds objects, written like a scene's, to the one that is up. Throws a DataError and then adds nothing.
void Add(std::string_view json, std::string source = "text");

const std::vector<Object*>& Roots();
int ObjectCount();
/// The first object whose path ends in `tail`, such as "Cart/Wheel". It walks the scene: not for every frame.
Object* FindObject(std::string_view tail, Search search = Search::ActiveOnly);

std::vector<Component*> FindComponents(bool (*accepts)(Component&), Search search);

/// Every component that is a `T`, in the order of their making. Not for every frame.
template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    const auto accepts = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
    std::vector<Ref<T>> found;
    for (Component* component : FindComponents(accepts, search)) found.push_back(dynamic_cast<T*>(component));
    return found;
}

template <class T>
T* FindFirst(Search search = Search::ActiveOnly) {
    const auto found = FindAll<T>(search);
    return found.empty() ? nullptr : found.front().Get();
}

}  // namespace Engine::Scenes
