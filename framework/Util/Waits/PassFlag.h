#pragma once

#include <optional>
#include <string>

#include "engine/Core/Routine.h"

namespace Quillbarn::Util {

/// A result that routines wait for. A wait ends too when the flag is destroyed.
class PassFlag : public Engine::Tracked {
public:
    enum class EResult { None, Timeout, Succeed, Failed };

    EResult Result() const { return _result; }
    bool IsPassed() const { return _result == EResult::Succeed; }
    void Reset() { _result = EResult::None; }
    void SetPassed(bool succeedOrFailed) { _result = succeedOrFailed ? EResult::Succeed : EResult::Failed; }

    /// `log` is written once for every frame spent waiting.
    Engine::Routine Wait(std::optional<std::string> log = {});
    /// The time-out is in real time, and becomes the result.
    Engine::Routine Wait(float timeoutSec, std::optional<std::string> log = {});

private:
    static Engine::Routine Await(Engine::Ref<PassFlag> flag, float timeoutSec, std::optional<std::string> log);

    EResult _result = EResult::None;
};

}  // namespace Quillbarn::Util
