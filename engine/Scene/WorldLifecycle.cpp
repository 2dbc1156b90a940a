/*
 * Creates, starts, stops and destroys components as their objects change. A change of activity is
 * first marked down the tree into `changed`; Synchronize then compares each component's flags with
 * what should hold and calls OnCreate, OnEnable or OnDisable for the difference. A component
 * running for the first time waits in `awaitingFirstFrame` until Run adds it to the step lists and
 * calls OnFirstFrame. Destruction passes through Synchronize as well, so a running component gets
 * OnDisable before OnDestroy.
 */
#include <algorithm>

#include "engine/Scene/World.h"

namespace Engine {
namespace {

bool Any(Component&) {
    return true;
}

}  // namespace

void World::RefreshActivity(Object& object) {
    // A hook may change activity again and land here anew. The inner call appends after the outer
    // entries, handles only its own tail and cuts it off: with 3 outer entries it starts at 3 and
    // leaves 3 behind.
    const size_t first = changed.size();
    MarkActivity(object);
    SynchronizeChanged(first);
}

// The whole tree is marked before any hook runs, so that a hook finds its neighbours active.
void World::MarkActivity(Object& object) {
    const bool active = object.placed && object.active && (!object.parent || object.parent->activeInScene);
    if (active == object.activeInScene) return;
    object.activeInScene = active;
    changed.push_back(&object);
    if (!active) {
        for (Component* component : object.components) component->routines.StopAll();
    }
    for (Object* child : object.children) MarkActivity(*child);
}

void World::SynchronizeChanged(size_t first) {
    for (size_t i = first; i < changed.size(); ++i) {
        const Object& object = *changed[i];
        for (size_t k = 0; k < object.components.size(); ++k) Synchronize(*object.components[k]);
    }
    changed.resize(first);
}

void World::Synchronize(Component& component) {
    const auto isAwake = [&component] { return component.object->activeInScene && !component.destroyed; };
    // The flag is set before the call, so a hook that leads back here cannot create the component
    // twice.
    if (isAwake() && !std::exchange(component.created, true)) Call(component, [&] { component.OnCreate(); });

    // Asked again, since OnCreate may have deactivated the object or destroyed the component.
    const bool shouldRun = isAwake() && component.enabled;
    if (std::exchange(component.running, shouldRun) == shouldRun) return;
    // One stopped before its first frame is in no step list yet; RunFirstFrames skips its entry.
    if (component.started) {
        SetStepping(component, shouldRun);
    } else if (shouldRun) {
        awaitingFirstFrame.emplace_back(component);
    }
    Call(component, [&] { shouldRun ? component.OnEnable() : component.OnDisable(); });
}

void World::SetStepping(Component& component, bool stepping) {
    for (StepList& list : steps) stepping ? list.Add(component) : list.Remove(component);
}

void World::RunFirstFrames() {
    // By index, since these calls may bring further components to life.
    for (size_t i = 0; i < awaitingFirstFrame.size(); ++i) {
        Component* component = awaitingFirstFrame[i].Get();
        // `started` is set only on a running component, so one stopped in the meantime queues
        // again when next enabled. A second entry for the same component finds it set and is
        // passed over.
        if (!component || !component->running || std::exchange(component->started, true)) continue;
        // Listed before the call: if OnFirstFrame disables the component, Synchronize must find it
        // in the lists to take it out.
        SetStepping(*component, true);
        Call(*component, [component] { component->OnFirstFrame(); });
    }
    awaitingFirstFrame.clear();
}

void World::Run(Hook step) {
    RunFirstFrames();
    steps.at(static_cast<size_t>(step)).Run();
}

void World::SendPause(bool paused) {
    for (Component* component : FindComponents(Any, Search::ActiveOnly)) {
        if (component->created) Call(*component, [&] { component->OnPause(paused); });
    }
}

void World::SendQuit() {
    for (Component* component : FindComponents(Any, Search::ActiveOnly)) {
        if (component->created) Call(*component, [&] { component->OnQuit(); });
    }
}

void World::SendTrigger(Object& object, Hook contact, Collider& other) {
    Notify(&object, [contact, &other](Component& component) {
        if (!component.Kind().Overrides(contact)) return;
        if (contact == Hook::TriggerEnter) component.OnTriggerEnter(other);
        if (contact == Hook::TriggerStay) component.OnTriggerStay(other);
        if (contact == Hook::TriggerExit) component.OnTriggerExit(other);
    });
}

bool World::Overrides(const Object& object, Hook hook) {
    return std::ranges::any_of(object.components, [hook](Component* each) { return each->Kind().Overrides(hook); });
}

// Hooks may doom more, so each stage reads its list to the end, and nothing is freed while a hook could still see it.
void World::DestroyDoomed() {
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (size_t i = 0; i < doomedComponents.size(); ++i) {
            Component* component = doomedComponents[i].Get();
            if (!component) continue;
            SendDestroy(*component);
            Discard(*component);
        }
        doomedComponents.clear();

        // Objects doomed from here on lie past `count` and wait for the next pass, so that they
        // too go through all three stages.
        const size_t count = doomedObjects.size();
        for (size_t i = 0; i < count; ++i) {
            if (Object* object = doomedObjects[i].Get()) object->SetActive(false);
        }
        for (size_t i = 0; i < count; ++i) {
            if (Object* object = doomedObjects[i].Get()) SendDestroy(*object);
        }
        for (size_t i = 0; i < count; ++i) {
            Object* object = doomedObjects[i].Get();
            if (!object) continue;
            Object* parent = object->parent;
            SendDestroy(*object);  // for what another's hook moved into it or woke meanwhile
            Discard(*object);
            Notify(parent, [](Component& each) { each.OnChildrenChanged(); });
        }
        doomedObjects.erase(doomedObjects.begin(), doomedObjects.begin() + static_cast<std::ptrdiff_t>(count));
    }
}

void World::DestroyRoots(Spare spare) {
    // Again for the objects that destruction hooks create.
    do {
        DestroyDoomed();
        for (Object* root : roots) {
            if (spare == Spare::Nothing || !root->kept) root->Destroy();
        }
    } while (!doomedObjects.empty());
}

void World::SendDestroy(Object& object) {
    object.SetActive(false);
    for (size_t i = 0; i < object.components.size(); ++i) SendDestroy(*object.components[i]);
    for (size_t i = 0; i < object.children.size(); ++i) SendDestroy(*object.children[i]);
}

void World::SendDestroy(Component& component) {
    // DestroyDoomed sends this twice to an object's components; the flag lets only newcomers
    // through the second time.
    if (std::exchange(component.destroyed, true)) return;
    // With `destroyed` set the component no longer counts as awake, so this can only stop it,
    // never create it.
    Synchronize(component);
    if (component.created) Call(component, [&] { component.OnDestroy(); });
}

}  // namespace Engine
