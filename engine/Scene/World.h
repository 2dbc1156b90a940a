#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Scene/StepList.h"

namespace Engine {

/// Owns every object and component, and is the only caller of their hooks. For the engine's own use: game code goes
/// through Object, Scenes and Templates.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// The runtime's world. Throws when there is no runtime.
    static World& Current();

    // A tree is built outside the scene, where no hook runs, and then placed, made a template or discarded.

    Object& NewObject(std::string name, Object* parent);
    Component& NewComponent(Object& object, const ComponentType& type);
    void MakeTemplate(Object& root);
    void Discard(Object& root);
    void Discard(Component& component);
    /// Moves an object, new or not, to the end of a parent's children or of the roots, and wakes what becomes active.
    void Place(Object& object, Object* parent);
    /// Makes the children of `holder` roots, all at once, and discards it.
    void PlaceChildren(Object& holder);
    void Reorder(Object& object, int index);

    /// Runs the hooks that follow from a change of the object's switch or parent.
    void RefreshActivity(Object& object);
    /// Runs OnCreate, OnEnable or OnDisable, whichever the component's state calls for.
    void Synchronize(Component& component);

    void DestroyLater(Object& object) { doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { doomedComponents.emplace_back(component); }
    void DestroyDoomed();
    enum class Spare { Kept, Nothing };
    void DestroyRoots(Spare spare);

    void RunFirstFrames();
    /// `step` is one of the three step hooks.
    void Run(Hook step);
    void SendPause(bool paused);
    void SendQuit();
    /// `contact` is one of the three trigger hooks.
    static void SendTrigger(Object& object, Hook contact, Collider& other);
    static bool Overrides(const Object& object, Hook hook);

    const std::vector<Object*>& Roots() const { return roots; }
    /// Every object there is, those of templates included.
    int ObjectCount() const { return objectCount; }
    /// In order of their making. `accepts` is asked once for each class.
    std::vector<Component*> FindComponents(bool (*accepts)(Component&), Search search) const;

private:
    struct Instance {
        std::uint64_t order;
        Component* component;
    };

    template <class Function>
    static void Call(Component& component, Function hook) {
        try {
            hook();
        } catch (...) {
            LogFailure(component);
        }
    }

    /// Calls a hook of every created component of an active object.
    template <class Function>
    static void Notify(Object* object, Function hook) {
        for (size_t i = 0; object && object->activeInScene && i < object->components.size(); ++i) {
            Component& component = *object->components[i];
            if (component.created) Call(component, [&] { hook(component); });
        }
    }

    std::vector<Object*>& SiblingsOf(Object& object) { return object.parent ? object.parent->children : roots; }
    void Link(Object& object, Object* parent);
    void Unlink(Object& object);
    void NotifyParentChanged(Object& object);
    void MarkActivity(Object& object);
    void SynchronizeChanged(size_t first);
    void SetStepping(Component& component, bool stepping);
    void SendDestroy(Object& object);
    void SendDestroy(Component& component);
    void Free(Object& object);
    void Free(Component& component);

    std::vector<Object*> roots;
    std::vector<Object*> templates;
    std::vector<std::vector<Instance>> instances;  // by ComponentType::index
    std::array<StepList, 3> steps;                 // by Hook
    std::vector<Ref<Component>> awaitingFirstFrame;
    std::vector<Object*> changed;  // a stack, since a hook may activate further objects
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::uint64_t componentsMade = 0;
    int objectCount = 0;
};

}  // namespace Engine
