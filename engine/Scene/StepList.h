#pragma once

#include <vector>

#include "engine/Scene/Component.h"

namespace Engine {

/// The components that get one of the three steps, in the order in which they began to.
class StepList {
public:
    using Step = void (Component::*)();

    StepList(Hook hook, Step step) : hook(hook), step(step) {}

    /// Both do nothing for a component whose class lacks the step.
    void Add(Component& component);
    void Remove(Component& component);
    /// A component that is added meanwhile waits for the next run.
    void Run();

private:
    std::uint32_t& SlotOf(Component& component) const { return component.stepSlots[static_cast<size_t>(hook)]; }
    void CloseGaps();

    Hook hook;
    Step step;
    std::vector<Component*> components;  // null where one was removed
    bool hasGaps = false;
};

/// Logs the exception being handled as coming from that component.
void LogFailure(const Component& component);

}  // namespace Engine
