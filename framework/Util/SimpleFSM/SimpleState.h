#pragma once

#include <any>
#include <functional>
#include <optional>

#include "engine/Core/Log.h"
#include "framework/Util/Extensions/BehaviourExtensions.h"

namespace Quillbarn::Util::SimpleFSM {

/// One state of a SimpleStateMachine. A subclass overrides the hooks that it needs.
template <class TKey>
class SimpleState {
public:
    using ChangeCallback = std::function<void(const TKey&, const std::any&)>;

    virtual ~SimpleState() = default;
    virtual TKey StateKey() const = 0;

    void Init(Engine::Ref<Engine::Component> owner, ChangeCallback onChangeState, const std::any& initParam) {
        Release();
        _coroutineOwner = owner;
        _onChangeState = std::move(onChangeState);
        _Init(initParam);
    }

    void Release() {
        _coroutineOwner = nullptr;
        _onChangeState = nullptr;
        _Release();
    }

    void Start(const TKey& preStateKey, const std::any& startParam) { _Start(preStateKey, startParam); }
    void Finish(const TKey& nextStateKey) { _Finish(nextStateKey); }
    void Update() { _Update(); }

protected:
    // NOLINTBEGIN(bugprone-reserved-identifier): the studio marks the hook behind each operation so.
    virtual void _Init(const std::any& /*initParam*/) {}
    /// The owner is forgotten by now, so routines can no longer be stopped from here.
    virtual void _Release() {}
    virtual void _Start(const TKey& /*preStateKey*/, const std::any& /*startParam*/) {}
    virtual void _Finish(const TKey& /*nextStateKey*/) {}
    virtual void _Update() {}
    // NOLINTEND(bugprone-reserved-identifier)

    /// The change happens inside this call.
    void ChangeState(const TKey& key, const std::any& param = {}) {
        // A copy, since the change may release this state.
        if (const ChangeCallback change = _onChangeState) change(key, param);
    }

    Engine::RoutineHandle StartCoroutine(Engine::Routine routine) {
        if (_coroutineOwner) return _coroutineOwner->StartRoutine(std::move(routine));
        Engine::Log::Error("[SimpleFSM.SimpleState.StartCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다.");
        return {};
    }

    void SwapCoroutine(Engine::RoutineHandle& handle, std::optional<Engine::Routine> routine) {
        if (_coroutineOwner) return BehaviourExtensions::SwapCoroutine(*_coroutineOwner, handle, std::move(routine));
        Engine::Log::Error("[SimpleFSM.SimpleState.SwapCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다.");
    }

    void StopCoroutine(const Engine::RoutineHandle& handle) {
        if (_coroutineOwner) handle.Stop();
    }

    void ReleaseCoroutine(Engine::RoutineHandle& handle) { StopCoroutine(std::exchange(handle, {})); }

private:
    Engine::Ref<Engine::Component> _coroutineOwner;
    ChangeCallback _onChangeState;
};

}  // namespace Quillbarn::Util::SimpleFSM
