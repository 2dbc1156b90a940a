/*
 * Starts, stops and replaces a component's routines, delays calls to its named operations and
 * shows or hides canvas groups. Delayed calls of all components share one global list, which
 * Schedule searches to cancel earlier ones before it adds the new one. Routine handles are kept by
 * the caller, and the functions that take one by reference empty or refill it.
 */
#include "framework/Util/Extensions/BehaviourExtensions.h"

#include "engine/Animation/Tween.h"
#include "engine/Core/Global.h"
#include "engine/Core/Text.h"

namespace Quillbarn::Util::BehaviourExtensions {

using namespace Engine;

namespace {

struct DelayedCall {
    Owner component;
    const Operation* operation;
    Tween timer;
};

void Schedule(Component& component, const std::string& methodName, float time, bool cancelOthers) {
    const Operation* operation = component.Kind().operations.Find(methodName);
    // This check comes first, so that an unknown name throws before any pending call is cancelled.
    if (!operation)
        throw std::invalid_argument(Text::Format("{0} has no operation {1}", component.Kind().name, methodName));

    auto& calls = Global<std::vector<DelayedCall>>();
    for (const DelayedCall& call : calls) {
        if (call.component == component && (cancelOthers || call.operation == operation)) call.timer.Kill();
    }
    // Besides the calls just killed, this clears those of any component whose timer has run out,
    // so the list does not keep growing.
    std::erase_if(calls, [](const DelayedCall& call) { return !call.timer.IsPlaying(); });
    calls.push_back({component, operation,
                     Tweens::After(component, time, [&component, operation] { operation->call(component, {}); })});
}

void Set(CanvasGroup& group, float alpha, bool blocksRaycasts, bool interactable) {
    group.SetAlpha(alpha);
    group.SetBlocksTouches(blocksRaycasts);
    group.SetInteractable(interactable);
}

}  // namespace

RoutineHandle Invoke(Component& component, std::function<void()> callback) {
    return Invoke(component, NextFrame(), std::move(callback));
}

void ReleaseCoroutine(RoutineHandle& handle) {
    // The handle is emptied before Stop runs, so code reached from Stop finds no routine in it.
    std::exchange(handle, {}).Stop();
}

void SwapCoroutine(Component& component, RoutineHandle& handle, std::optional<Routine> routine) {
    ReleaseCoroutine(handle);
    if (!routine) return;
    const RoutineHandle started = component.StartRoutine(std::move(*routine));
    // One that ended at once may have put its own successor in the handle.
    if (started.IsRunning()) handle = started;
}

RoutineHandle StopAllAndStartCoroutine(Component& component, Routine routine) {
    // In the other order the new routine would be stopped as well.
    component.StopAllRoutines();
    return component.StartRoutine(std::move(routine));
}

void CancelAndInvoke(Component& component, const std::string& methodName, float time) {
    Schedule(component, methodName, time, false);
}

void CancelAllAndInvoke(Component& component, const std::string& methodName, float time) {
    Schedule(component, methodName, time, true);
}

void Show(CanvasGroup& group, bool blocksRaycasts, bool interactable) {
    Set(group, 1, blocksRaycasts, interactable);
}

void Hide(CanvasGroup& group, bool blocksRaycasts, bool interactable) {
    Set(group, 0, blocksRaycasts, interactable);
}

}  // namespace Quillbarn::Util::BehaviourExtensions
