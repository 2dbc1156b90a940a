#pragma once

#include <memory>

#include "engine/Core/Text.h"
#include "framework/Util/SimpleFSM/SimpleState.h"

namespace Quillbarn::Util::SimpleFSM {

/// Switches between states by key; its owner calls Update each frame. Every refusal is logged and changes nothing.
/// A hook may change the state, or release or destroy the machine; of two nested changes, the inner one holds.
template <class TKey>
class SimpleStateMachine : public Engine::Tracked {
public:
    using State = std::shared_ptr<SimpleState<TKey>>;
    using StateSet = Engine::OrderedMap<TKey, State>;

    bool IsInited() const { return _isInited; }
    virtual State CurrentState() const { return _currentState; }
    virtual TKey CurrentStateKey() const { return _currentState ? _currentState->StateKey() : TKey{}; }

    /// Shares the caller's table, and empties it on Release. No state is entered yet.
    virtual void Init(std::shared_ptr<StateSet> stateSet, Engine::Ref<Engine::Component> owner,
                      const std::any& initParam) {
        Release();
        if (!stateSet) return Engine::Log::Error("[SimpleFSM.SimpleStateMachine.Init] 사용할 상태가 하나도 없습니다.");
        if (!owner) {
            return Engine::Log::Error(
                "[SimpleFSM.SimpleStateMachine.Init] coroutineOwner 가 없습니다. 상태 내부에서 코루틴을 사용하지 못할 "
                "수 있습니다.");
        }
        _stateSet = stateSet;
        _coroutineOwner = owner;
        _isInited = true;
        const auto change = [machine = Engine::Ref<SimpleStateMachine>(this)](const TKey& key, const std::any& param) {
            if (machine) machine->ChangeState(key, param);
        };
        for (const auto& [key, state] : StateSet(*stateSet)) {
            if (state && _stateSet == stateSet) state->Init(owner, change, initParam);
        }
    }

    virtual void Update() {
        if (const State state = _currentState) state->Update();
    }

    /// The current state is not finished.
    virtual void Release() {
        ++changeCount;  // a change under way goes no further
        finishing = false;
        _isInited = false;
        _currentState = nullptr;
        _coroutineOwner = nullptr;
        if (!_stateSet) return;
        for (const auto& [key, state] : std::exchange(*std::exchange(_stateSet, nullptr), {})) {
            if (state) state->Release();
        }
    }

    /// Changing to the current state finishes it and starts it again.
    virtual void ChangeState(const TKey& key, const std::any& param = {}) {
        const State next = FindState(key);
        if (!next) return;
        const State previous = _currentState;
        const TKey previousKey = previous ? previous->StateKey() : TKey{};
        const unsigned change = ++changeCount;
        const Engine::Owner machine(this);
        if (previous && !std::exchange(finishing, true)) previous->Finish(next->StateKey());
        if (!machine.IsAlive() || change != changeCount) return;
        finishing = false;
        _currentState = next;
        next->Start(previousKey, param);
    }

protected:
    bool _isInited = false;
    Engine::Ref<Engine::Component> _coroutineOwner;
    std::shared_ptr<StateSet> _stateSet;
    State _currentState;

private:
    State FindState(const TKey& key) const {
        const State* entry = _stateSet ? _stateSet->Find(key) : nullptr;
        if (entry && *entry) return *entry;
        const char* problem = !_stateSet ? "사용할 상태가 하나도 없습니다."
                              : entry    ? "변경할 상태가 정상이 아닙니다. 변경할 상태: {0}"
                                         : "변경할 상태를 찾을 수 없습니다. 변경할 상태: {0}";
        Engine::Log::Error("[SimpleFSM.SimpleStateMachine.ChangeState] " + Engine::Text::Format(problem, key));
        return nullptr;
    }

    unsigned changeCount = 0;
    bool finishing = false;  // the current state's Finish has begun
};

}  // namespace Quillbarn::Util::SimpleFSM
