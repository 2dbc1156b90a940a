/*
 * Creates, links, moves and frees objects and components. A new tree hangs together by its parent
 * and child links but stays out of the roots until Place or PlaceChildren links it, marks it as
 * placed and wakes it; Discard frees a tree without calling hooks. One World can exist at a time,
 * reached through a static pointer. A list of instances for each component type, kept up by
 * NewComponent and Free, serves the searches.
 */
#include "engine/Scene/World.h"

#include <algorithm>

namespace Engine {
namespace {

World* current = nullptr;

template <class Function>
void ForEachInTree(Object& root, const Function& function) {
    function(root);
    for (Object* child : root.Children()) ForEachInTree(*child, function);
}

}  // namespace

World::World()
    : steps{{{Hook::PhysicsStep, &Component::OnPhysicsStep},
             {Hook::Frame, &Component::OnFrame},
             {Hook::LateFrame, &Component::OnLateFrame}}} {
    if (current) throw std::logic_error("a runtime is running already");
    current = this;
}

World::~World() {
    DestroyRoots(Spare::Nothing);
    for (Object* root : templates) Free(*root);
    // Cleared last, so that code run while objects are torn down can still call Current.
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("objects need a runtime");
    return *current;
}

Object& World::NewObject(std::string name, Object* parent) {
    constexpr size_t UsualCount = 4;
    auto* object = new Object(std::move(name));
    object->parent = parent;
    if (parent) {
        parent->children.reserve(UsualCount);
        parent->children.push_back(object);
    }
    ++objectCount;
    return *object;
}

Component& World::NewComponent(Object& object, const ComponentType& type) {
    constexpr size_t UsualCount = 4;
    object.components.reserve(UsualCount);
    Component* component = type.create();
    component->object = &object;
    component->kind = static_cast<std::uint16_t>(type.index);
    object.components.push_back(component);
    // Grows but never shrinks: type index 7 with 5 lists makes 8.
    instances.resize(std::max(instances.size(), type.index + 1));
    instances[type.index].push_back({componentsMade++, component});
    return *component;
}

void World::MakeTemplate(Object& root) {
    ForEachInTree(root, [](Object& object) { object.isTemplate = true; });
    templates.push_back(&root);
}

void World::Discard(Object& root) {
    Unlink(root);
    std::erase(templates, &root);
    Free(root);
}

void World::Discard(Component& component) {
    // Neither this nor Free takes the component out of a step list, so it must not be in one.
    std::erase(component.object->components, &component);
    Free(component);
}

void World::Place(Object& object, Object* parent) {
    // Both are read before Unlink clears the parent and the activity is refreshed.
    Object* const former = object.parent;
    const bool wasActive = object.activeInScene;
    Unlink(object);
    Link(object, parent);
    RefreshActivity(object);
    // An object that was not active before, such as a new one, gets no notice of its parent.
    if (wasActive) NotifyParentChanged(object);
    for (Object* relative : {former, parent}) Notify(relative, [](Component& each) { each.OnChildrenChanged(); });
}

void World::PlaceChildren(Object& holder) {
    // A hook may place objects while an outer call still has entries on this stack; the ones from
    // here up belong to this call.
    const size_t first = changed.size();
    // The exchange empties the holder, so discarding it does not free these objects. They are all
    // linked before any is synchronized, so the first hook already finds every new root.
    for (Object* root : std::exchange(holder.children, {})) {
        Link(*root, nullptr);
        MarkActivity(*root);
    }
    Discard(holder);
    SynchronizeChanged(first);
}

void World::Reorder(Object& object, int index) {
    std::vector<Object*>& siblings = SiblingsOf(object);
    if (std::erase(siblings, &object) == 0) return;
    // Clamped after the erase, so the index is the final position: moving A to 2 in A, B, C, D
    // gives B, C, A, D, and 9 puts it last.
    siblings.insert(siblings.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings)), &object);
    Notify(object.parent, [](Component& each) { each.OnChildrenChanged(); });
}

std::vector<Component*> World::FindComponents(bool (*accepts)(Component&), Search search) const {
    std::vector<Instance> found;
    for (const std::vector<Instance>& ofType : instances) {
        // One instance answers for its whole type, and a type without instances cannot be asked.
        if (ofType.empty() || !accepts(*ofType.front().component)) continue;
        for (const Instance& instance : ofType) {
            const Object& object = *instance.component->object;
            // The wider search still requires placed, which leaves out templates and trees under
            // construction.
            if (search == Search::ActiveOnly ? object.activeInScene : object.placed) found.push_back(instance);
        }
    }
    // The lists are grouped by type, and Free fills a hole with the last entry: removing A from A,
    // B, C leaves C, B. Sorting by number restores the order of making.
    std::ranges::sort(found, {}, &Instance::order);
    std::vector<Component*> components;
    components.reserve(found.size());
    for (const Instance& instance : found) components.push_back(instance.component);
    return components;
}

void World::Link(Object& object, Object* parent) {
    object.parent = parent;
    SiblingsOf(object).push_back(&object);
    object.MarkMoved();
    if (!object.placed && (!parent || parent->placed)) ForEachInTree(object, [](Object& each) { each.placed = true; });
}

void World::Unlink(Object& object) {
    // A parentless object outside the scene is in no sibling list. The parent is cleared
    // afterwards, since SiblingsOf depends on it.
    if (object.parent || object.placed) std::erase(SiblingsOf(object), &object);
    object.parent = nullptr;
}

void World::NotifyParentChanged(Object& object) {
    Notify(&object, [](Component& each) { each.OnParentChanged(); });
    // Size and activity are read again at each turn, because a hook may change either.
    for (size_t i = 0; object.activeInScene && i < object.children.size(); ++i)
        NotifyParentChanged(*object.children[i]);
}

void World::Free(Object& object) {
    object.Expire();
    // Freeing a child does not touch its parent's list, which keeps this loop valid. Whoever frees
    // the topmost object must deal with the lists that hold it.
    for (Object* child : object.children) Free(*child);
    for (Component* component : object.components) Free(*component);
    --objectCount;
    delete &object;
}

void World::Free(Component& component) {
    component.routines.StopAll();
    component.Expire();
    std::vector<Instance>& ofType = instances[component.kind];
    // From the back, since the short-lived are the latest made.
    *std::ranges::find(ofType.rbegin(), ofType.rend(), &component, &Instance::component) = ofType.back();
    ofType.pop_back();
    delete &component;
}

}  // namespace Engine
