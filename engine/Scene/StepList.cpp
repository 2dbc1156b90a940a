/*
 * Calls one step hook on a list of components. Each component stores its own index in the list, so
 * Remove needs no search and leaves a null there, which the next Run squeezes out before its loop.
 */
#include "engine/Scene/StepList.h"

#include "engine/Core/Log.h"
#include "engine/Core/Text.h"

namespace Engine {
namespace {

/// Most steps touch their object, and in a long list neither that nor the component is in the cache.
void Prefetch(const std::vector<Component*>& components, size_t current) {
    constexpr size_t Ahead = 32;
    // Both reads below need this bound: with 65 components, only the first turn passes it.
    if (current + 2 * Ahead >= components.size()) return;
    __builtin_prefetch(components[current + 2 * Ahead]);
    if (const Component* soon = components[current + Ahead]) __builtin_prefetch(&soon->Object());
}

}  // namespace

void StepList::Add(Component& component) {
    if (!component.Kind().Overrides(hook)) return;
    SlotOf(component) = static_cast<std::uint32_t>(components.size());
    components.push_back(&component);
}

void StepList::Remove(Component& component) {
    if (!component.Kind().Overrides(hook)) return;
    components[SlotOf(component)] = nullptr;
    hasGaps = true;
}

void StepList::Run() {
    if (hasGaps) CloseGaps();
    // Fixed up front, and the list is read by index, since a step may append and so move the
    // vector's storage.
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
        Prefetch(components, i);
        Component* component = components[i];
        try {
            if (component) (component->*step)();
        } catch (...) {
            LogFailure(*component);
        }
    }
}

void StepList::CloseGaps() {
    // The write index never passes the read position, so this works in place: A, null, B becomes
    // A, B, and B's slot goes from 2 to 1.
    std::uint32_t kept = 0;
    for (Component* component : components) {
        if (!component) continue;
        SlotOf(*component) = kept;
        components[kept++] = component;
    }
    components.resize(kept);
    hasGaps = false;
}

void LogFailure(const Component& component) {
    Log::Exception(Text::Format("{0} of \"{1}\"", component.Kind().name, component.Object().Path()));
}

}  // namespace Engine
