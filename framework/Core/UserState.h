#pragma once

#include <optional>

#include "engine/Core/Global.h"
#include "engine/Core/Time.h"
#include "framework/Core/User.h"
#include "framework/Core/UserData.h"

// Shared by the profile's own source files, and by nothing else.
namespace Quillbarn::Core::User {

struct State {
    std::optional<UserData> record;
    bool changed = false;
    BigInteger bigCoin;
    int lastLoseCoin = 0;
    Engine::DateTime lastAdTime = Engine::Time::Local();
    ChangedCoinEvent onChangedCoin;
    ChangeBigCoinEvent onChangeBigCoin;
    std::function<void()> refreshNoAds;
};

inline const UserData& Read() {
    if (!IsInitialize()) Init(false);
    return *Engine::Global<State>().record;
}

/// The record, marked as changed.
inline UserData& Change() {
    Read();
    State& state = Engine::Global<State>();
    state.changed = true;
    return *state.record;
}

}  // namespace Quillbarn::Core::User
