/*
 * Swaps whole scenes and searches the one that is up. Load only stores a name; FinishLoading later
 * builds that scene outside the world, raises the leaving event, clears the old roots and places
 * the new ones. Add builds in the same way but leaves the present objects alone. The name list,
 * the active name and the pending request live in one global State, while the objects belong to
 * the World.
 */
#include "engine/Scene/Scenes.h"

#include <algorithm>
#include <optional>

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Scene/TreeBuilder.h"

namespace Engine::Scenes {
namespace {

struct State {
    std::vector<std::string> list;
    std::string active;
    std::optional<std::string> requested;
    Event<> leaving;
};

Object& Build(const Document& document) {
    // The builder may die with this statement: once Finish has returned, its destructor no longer
    // discards the tree.
    return TreeBuilder(document, "").Finish();
}

template <class Predicate>
Object* FindIn(const std::vector<Object*>& objects, Search search, const Predicate& matches) {
    // Depth first, with a parent tested before its children. Skipping an inactive object skips its
    // whole subtree too.
    for (Object* object : objects) {
        if (search == Search::ActiveOnly && !object->IsActiveInScene()) continue;
        if (matches(*object)) return object;
        if (Object* found = FindIn(object->Children(), search, matches)) return found;
    }
    return nullptr;
}

}  // namespace

void SetList(std::vector<std::string> names) {
    Global<State>().list = std::move(names);
}

const std::vector<std::string>& List() {
    return Global<State>().list;
}

int IndexOf(std::string_view name) {
    const auto found = std::ranges::find(List(), name);
    return found == List().end() ? -1 : static_cast<int>(found - List().begin());
}

void Load(std::string_view name) {
    Global<State>().requested = name;
}

void Load(int index) {
    if (index < 0 || index >= std::ssize(List()))
        return Log::Error(Text::Format("there is no scene number {0}", index));
    Load(List()[index]);
}

void FinishLoading() {
    State& state = Global<State>();
    if (!state.requested) return;
    // Taken out before the attempt, so a faulty scene is not tried again at the next call, and a
    // request made by a leaving handler survives for that call.
    std::string name = *std::exchange(state.requested, std::nullopt);
    Object* holder = nullptr;
    try {
        holder = &Build(Document::Load(Text::Format("scenes/{0}.json", name)));
    } catch (const std::exception& error) {
        return Log::Error(Text::Format("cannot load the scene \"{0}\": {1}", name, error.what()));
    }
    state.leaving.Raise();
    World::Current().DestroyRoots(World::Spare::Kept);
    // Set before placing, so that hooks run by PlaceChildren already read the new name.
    state.active = std::move(name);
    World::Current().PlaceChildren(*holder);
}

const std::string& ActiveName() {
    return Global<State>().active;
}

int ActiveIndex() {
    return IndexOf(ActiveName());
}

Event<>& OnLeaving() {
    return Global<State>().leaving;
}

void Add(std::string_view json, std::string source) {
    World::Current().PlaceChildren(Build(Document::FromText(json, std::move(source))));
}

const std::vector<Object*>& Roots() {
    return World::Current().Roots();
}

int ObjectCount() {
    return World::Current().ObjectCount();
}

Object* FindObject(std::string_view tail, Search search) {
    return FindIn(Roots(), search, [tail](const Object& object) { return object.PathEndsWith(tail); });
}

std::vector<Component*> FindComponents(bool (*accepts)(Component&), Search search) {
    return World::Current().FindComponents(accepts, search);
}

}  // namespace Engine::Scenes
