/*
 * Does the tree, pose and lifetime work of a scene object, and hands placing, ordering, activity
 * and destruction to the current World. An object stores its pose relative to its parent. Its
 * world matrix is a cache: a change of pose marks it stale through the whole subtree, and the next
 * read rebuilds it after any stale parents. Paths are walked step by step, one object per name.
 */
#include "engine/Scene/Object.h"

#include <algorithm>

#include "engine/Core/Text.h"
#include "engine/Scene/ComponentType.h"
#include "engine/Scene/World.h"

namespace Engine {

Object& Object::Create(std::string name, Object* parent) {
    World& world = World::Current();
    Object& object = world.NewObject(std::move(name), nullptr);
    world.Place(object, parent);
    return object;
}

Object::~Object() = default;

void Object::Destroy() {
    if (isTemplate) throw std::logic_error(Text::Format("the template \"{0}\" cannot be destroyed", Path()));
    // The flag goes up before the World hears of it, so a second call does nothing.
    if (!std::exchange(doomed, true)) World::Current().DestroyLater(*this);
}

std::string Object::Path() const {
    return (parent ? parent->Path() : "") + "/" + name;
}

void Object::SetLayer(int value) {
    if (value < 0 || value > 31) throw std::out_of_range("a layer is a number from 0 to 31");
    layer = value;
}

void Object::SetActive(bool value) {
    if (std::exchange(active, value) != value) World::Current().RefreshActivity(*this);
}

Object& Object::Root() {
    return parent ? parent->Root() : *this;
}

void Object::SetParent(Object* value, Keep keep) {
    if (value == parent) return;
    // IsInside is also true for the object itself, so one test stops both a parent of itself and a
    // loop through a descendant, in which Path and Root would never end.
    if (isTemplate || (value && (value->isTemplate || value->IsInside(*this)))) {
        throw std::logic_error(Text::Format("\"{0}\" cannot be moved there", Path()));
    }
    if (keep == Keep::WorldPose) {
        // The world pose is read while the old parent is still in place, since Place changes what
        // Scale, Position and Rotation are measured through.
        const Vec3 scale = Scale();
        const Vec3 parentScale = value ? value->Scale() : Vec3(1);
        localPosition = value ? value->PointToLocal(Position()) : Position();
        localRotation = value ? Inverse(value->Rotation()) * Rotation() : Rotation();
        for (int i = 0; i < 3; ++i) {
            // No local scale can undo a parent axis of 0, so that axis keeps its old value.
            // Otherwise a world scale of 6 under a parent scale of 2 becomes 3.
            if (parentScale[i] != 0) localScale[i] = scale[i] / parentScale[i];
        }
    }
    World::Current().Place(*this, value);
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

Object* Object::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view step = path.substr(0, path.find('/'));
    // "Cart/Wheel" leaves "Wheel". The last name has no slash to skip, and the limit keeps substr
    // from throwing beyond the end.
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (step == ".") return Find(rest);
    if (step == "..") return parent ? parent->Find(rest) : nullptr;
    const auto child = std::ranges::find(children, step, &Object::name);
    return child == children.end() ? nullptr : (*child)->Find(rest);
}

bool Object::PathEndsWith(std::string_view tail) const {
    if (!tail.ends_with(name)) return false;
    tail.remove_suffix(name.size());
    if (tail.empty()) return true;
    // Only a slash may precede the name, so "Cart/Wheel" passes "Cart" on to the parent, while
    // "BigWheel" fails on an object named "Wheel".
    if (!tail.ends_with('/')) return false;
    tail.remove_suffix(1);
    return parent ? parent->PathEndsWith(tail) : tail.empty();
}

int Object::SiblingIndex() const {
    const std::vector<Object*>& siblings = parent ? parent->children : World::Current().Roots();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    World::Current().Reorder(*this, index);
}

void Object::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->PointToLocal(value) : value);
}

void Object::SetRotation(Quat value) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * value : value);
}

void Object::LookAt(Vec3 point) {
    if (const Vec3 direction = Normalized(point - Position()); direction != Vec3(0))
        SetRotation(LookRotation(direction));
}

void Object::Rotate(Vec3 degrees) {
    // Multiplying on the right turns about the object's own axes; normalizing keeps rounding
    // errors from building up over many calls.
    SetLocalRotation(glm::normalize(localRotation * FromEuler(degrees)));
}

Vec3 Object::PointToLocal(Vec3 world) const {
    // Undoes the parents first, then this object's position, turn and scale. Unturned at x = 4
    // with scale 2, a parent-space x of 10 gives 3.
    Vec3 point = Inverse(localRotation) * ((parent ? parent->PointToLocal(world) : world) - localPosition);
    for (int i = 0; i < 3; ++i) point[i] = localScale[i] == 0 ? 0 : point[i] / localScale[i];
    return point;
}

Component& Object::AddComponent(const std::type_info& type) {
    World& world = World::Current();
    Component& component = world.NewComponent(*this, ComponentType::Of(type));
    world.Synchronize(component);
    return component;
}

void Object::ThrowMissingComponent(const std::type_info& type) const {
    throw MissingReference(Text::Format("\"{0}\" has no {1}", Path(), TypeName(type)));
}

void Object::MarkMoved() {
    moved = true;
    for (Object* child : children) {
        // A stale child already has a stale subtree, so the walk can stop there.
        if (!child->moved) child->MarkMoved();
    }
}

void Object::UpdateWorldMatrix() const {
    worldMatrix = Compose(localPosition, localRotation, localScale);
    // This refreshes stale parents first, so an up-to-date object never hangs below a stale one.
    // MarkMoved relies on that when it skips children.
    if (parent) worldMatrix = parent->WorldMatrix() * worldMatrix;
    moved = false;
    ++poseVersion;
}

}  // namespace Engine
