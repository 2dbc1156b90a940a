#pragma once

#include <array>
#include <cstdint>

#include "engine/Core/Fields.h"
#include "engine/Core/Routine.h"
#include "engine/Scene/ComponentType.h"
#include "engine/Scene/Object.h"

namespace Engine {

class Collider;

/// A look or a behaviour of an object. A subclass overrides the hooks that it needs (the others cost nothing), lists
/// what content may set in ENGINE_FIELDS, and has ENGINE_COMPONENT in its source file. A copy takes only those fields.
class Component : public Tracked, public Recycled {
public:
    /// Not yet there in the constructor: use OnCreate.
    Engine::Object& Object() const { return *object; }
    const ComponentType& Kind() const { return ComponentType::At(kind); }

    bool IsEnabled() const { return enabled; }
    /// A disabled component gets no steps, but its routines go on.
    void SetEnabled(bool value);
    /// Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return running; }
    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    template <class T>
    T* GetComponent() const {
        return object->GetComponent<T>();
    }

    template <class T>
    T& RequireComponent() const {
        return object->RequireComponent<T>();
    }

    /// Runs the routine to its first wait. It ends with this component, or when the object is deactivated; on an
    /// inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { routines.StopAll(); }

protected:
    /// Once, inside the call that first makes the object active, even if the component is disabled. Every field and
    /// reference is set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first step and before anyone's next OnFrame.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only if OnCreate ran. Everything destroyed with it is still there.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    // These reach every created component of an active object, enabled or not.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// The object or one of its ancestors got another parent.
    virtual void OnParentChanged() {}
    /// A child came, went or changed its place.
    virtual void OnChildrenChanged() {}

private:
    friend class World;
    friend class StepList;
    friend struct FieldAccess;
    friend struct HookProbe;

    void ListFields(auto& fieldList) { fieldList.Add("enabled", enabled); }
    static void ListOperations(auto&) {}

    // Small enough that a subclass's first 12 bytes of fields share the cache line that a step reads anyway.
    Engine::Object* object = nullptr;
    RoutineGroup routines;
    std::array<std::uint32_t, 3> stepSlots{};  // its places in the step lists
    std::uint16_t kind = 0;                    // the index of its ComponentType
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool destroyed = false;
};

/// Tells which hooks a class overrides: one that it does not is still Component's own member.
struct HookProbe {
    template <class T>
    static unsigned Overridden() {
        using Step = void (Component::*)();
        using Contact = void (Component::*)(Collider&);
        unsigned hooks = 0;
        const auto note = [&hooks](Hook hook, bool inherited) {
            hooks |= inherited ? 0 : 1u << static_cast<int>(hook);
        };
        note(Hook::PhysicsStep, requires { requires std::same_as<decltype(&T::OnPhysicsStep), Step>; });
        note(Hook::Frame, requires { requires std::same_as<decltype(&T::OnFrame), Step>; });
        note(Hook::LateFrame, requires { requires std::same_as<decltype(&T::OnLateFrame), Step>; });
        note(Hook::TriggerEnter, requires { requires std::same_as<decltype(&T::OnTriggerEnter), Contact>; });
        note(Hook::TriggerStay, requires { requires std::same_as<decltype(&T::OnTriggerStay), Contact>; });
        note(Hook::TriggerExit, requires { requires std::same_as<decltype(&T::OnTriggerExit), Contact>; });
        return hooks;
    }
};

template <std::derived_from<Component> T>
bool RegisterComponent() {
    ComponentType::Register({
        .type = &typeid(T),
        .hooks = HookProbe::Overridden<T>(),
        .create = []() -> Component* { return new T(); },
        .fields = [](Component& component) { return FieldsOf(static_cast<T&>(component)); },
        .operations = OperationList::Of<T>(),
    });
    return true;
}

}  // namespace Engine

/// Lets content and AddComponent make the class. Goes once in its source file, which includes the headers of whatever
/// its fields refer to. Content names it by its class name, with as much of "Name.Space." as tells it apart.
#define ENGINE_COMPONENT(...) \
    [[maybe_unused]] static const bool ENGINE_JOIN(registered, __LINE__) = ::Engine::RegisterComponent<__VA_ARGS__>();
#define ENGINE_JOIN(a, b) ENGINE_JOIN_TOKENS(a, b)
#define ENGINE_JOIN_TOKENS(a, b) a##b
