#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Core/Waits.h"
#include "engine/Scene/Component.h"
#include "engine/UI/CanvasGroup.h"

namespace Quillbarn::Util::BehaviourExtensions {

template <class Wait>
Engine::Routine CallAfter(Wait wait, std::function<void()> callback) {
    co_await wait;
    if (callback) callback();
}

/// Calls back once a routine or one of the engine's waits is over.
template <class Wait>
Engine::RoutineHandle Invoke(Engine::Component& component, Wait wait, std::function<void()> callback) {
    return component.StartRoutine(CallAfter(std::move(wait), std::move(callback)));
}

/// Calls back in the next frame.
Engine::RoutineHandle Invoke(Engine::Component& component, std::function<void()> callback);

void ReleaseCoroutine(Engine::RoutineHandle& handle);
/// Stops the routine in `handle` and puts the new one, or none, in its place.
void SwapCoroutine(Engine::Component& component, Engine::RoutineHandle& handle, std::optional<Engine::Routine> routine);
Engine::RoutineHandle StopAllAndStartCoroutine(Engine::Component& component, Engine::Routine routine);

/// Calls one of the component's named operations after `time` seconds, in place of its pending call of that name.
/// Throws when it has no such operation.
void CancelAndInvoke(Engine::Component& component, const std::string& methodName, float time);
/// The same in place of all its pending calls.
void CancelAllAndInvoke(Engine::Component& component, const std::string& methodName, float time);

void Show(Engine::CanvasGroup& group, bool blocksRaycasts = true, bool interactable = true);
void Hide(Engine::CanvasGroup& group, bool blocksRaycasts = false, bool interactable = false);

}  // namespace Quillbarn::Util::BehaviourExtensions
