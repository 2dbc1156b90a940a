#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Core/Math.h"
#include "engine/Core/Recycled.h"
#include "engine/Core/Ref.h"

namespace Engine {

class Component;

/// Whether a search looks at objects that are not active in the scene.
enum class Search { ActiveOnly, IncludeInactive };

/// A named place in the scene's tree, with the components that give it a look and a behaviour. The engine owns it and
/// frees it only at the end of a frame: a plain reference is safe within a call, and a Ref beyond it.
class Object final : public Tracked, public Recycled {
public:
    /// An empty, active object at its parent's origin.
    static Object& Create(std::string name, Object* parent = nullptr);
    /// It lives on until the end of the frame, and then goes with all its children.
    void Destroy();
    bool IsBeingDestroyed() const { return doomed; }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// "/Street/Cart/Wheel".
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    /// 0 to 31; see Layers.h.
    int Layer() const { return layer; }
    void SetLayer(int value);

    /// Its own switch, whatever its parents' are.
    bool IsActive() const { return active; }
    /// It and all its parents are active. Never true within a template.
    bool IsActiveInScene() const { return activeInScene; }
    /// The hooks that the change sets off run inside this call.
    void SetActive(bool value);
    /// A kept root object survives scene changes.
    void SetKept(bool value) { kept = value; }

    // The tree

    enum class Keep { WorldPose, LocalPose };

    Object* Parent() const { return parent; }
    Object& Root();
    /// Becomes the last child; null makes it a root. Throws rather than make it its own ancestor.
    void SetParent(Object* value, Keep keep = Keep::WorldPose);
    /// Also true for the object itself.
    bool IsInside(const Object& ancestor) const;
    /// Copy the list before a loop that adds or moves children.
    const std::vector<Object*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(index); }
    /// Follows a path of names down from here; ".." goes up.
    Object* Find(std::string_view path);
    /// Whether Path() ends in these whole names, such as "Cart/Wheel".
    bool PathEndsWith(std::string_view tail) const;
    int SiblingIndex() const;
    /// Held to the first and last place.
    void SetSiblingIndex(int index);

    // Pose relative to the parent

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value) { Change(localPosition, value); }
    void SetLocalRotation(Quat value) { Change(localRotation, value); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 value) { Change(localScale, value); }

    // Pose in the world

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// Exact unless a parent is scaled unevenly and this object is turned.
    Vec3 Scale() const { return parent ? parent->Scale() * localScale : localScale; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// Turns +z to a point; does nothing when it stands on that point.
    void LookAt(Vec3 point);
    /// Turns about its own axes.
    void Rotate(Vec3 degrees);
    Vec3 PointToWorld(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 PointToLocal(Vec3 world) const;

    const Mat4& WorldMatrix() const {
        if (moved) UpdateWorldMatrix();
        return worldMatrix;
    }
    /// Differs from its last answer whenever the world pose may have changed; for caches. Never 0.
    std::uint32_t PoseVersion() const {
        if (moved) UpdateWorldMatrix();
        return poseVersion;
    }

    // Components. `T` may be a base class or an interface; a search that finds nothing gives null.

    const std::vector<Component*>& Components() const { return components; }

    /// `T` is registered with ENGINE_COMPONENT. On an active object, OnCreate and OnEnable run inside this call.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(typeid(T)));
    }

    template <class T>
    T* GetComponent() const {
        for (Component* component : components) {
            if (T* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }

    /// Throws when there is none.
    template <class T>
    T& RequireComponent() const {
        T* match = GetComponent<T>();
        if (!match) ThrowMissingComponent(typeid(T));
        return *match;
    }

    /// This object first, then upwards.
    template <class T>
    T* GetComponentInParents() const {
        T* match = GetComponent<T>();
        return match || !parent ? match : parent->GetComponentInParents<T>();
    }

    /// This object first, then depth first. ActiveOnly skips the children that are switched off.
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        T* match = GetComponent<T>();
        for (size_t i = 0; !match && i < children.size(); ++i) {
            if (children[i]->Passes(search)) match = children[i]->GetComponentInChildren<T>(search);
        }
        return match;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> matches;
        CollectComponents(search, matches);
        return matches;
    }

private:
    friend class World;

    explicit Object(std::string name) : name(std::move(name)) {}
    ~Object() override;

    template <class T>
    void Change(T& part, const T& value) {
        if (part == value) return;
        part = value;
        if (!moved) MarkMoved();
    }

    template <class T>
    void CollectComponents(Search search, std::vector<Ref<T>>& matches) const {
        for (Component* component : components) {
            if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        for (const Object* child : children) {
            if (child->Passes(search)) child->CollectComponents(search, matches);
        }
    }

    bool Passes(Search search) const { return active || search == Search::IncludeInactive; }
    Component& AddComponent(const std::type_info& type);
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;
    void MarkMoved();
    void UpdateWorldMatrix() const;

    Vec3 localPosition{0};
    mutable bool moved = true;  // worldMatrix is stale, and then so is every descendant's
    bool active = true;
    bool activeInScene = false;
    bool doomed = false;
    Quat localRotation;
    Vec3 localScale{1};
    mutable std::uint32_t poseVersion = 0;
    Object* parent = nullptr;
    std::vector<Object*> children;
    mutable Mat4 worldMatrix;
    std::vector<Component*> components;
    std::string name;
    std::string tag;
    int layer = 0;
    bool placed = false;      // in the scene's tree, not being built or a template
    bool isTemplate = false;  // it lies outside the scene and is only ever copied
    bool kept = false;
};

}  // namespace Engine
