/*
 * Holds a routine until the flag has a result, is destroyed or times out. A result stays until
 * Reset, so a later wait on it ends at once.
 */
#include "framework/Util/Waits/PassFlag.h"

#include <limits>

#include "engine/Core/Log.h"
#include "framework/Util/Waits/CoroutineUtil.h"

namespace Quillbarn::Util {

using namespace Engine;

Routine PassFlag::Wait(std::optional<std::string> log) {
    return Wait(std::numeric_limits<float>::infinity(), std::move(log));
}

Routine PassFlag::Wait(float timeoutSec, std::optional<std::string> log) {
    return Await(this, timeoutSec, std::move(log));
}

Routine PassFlag::Await(Ref<PassFlag> flag, float timeoutSec, std::optional<std::string> log) {
    const auto isOpen = [flag] { return flag && flag->_result == EResult::None; };
    co_await CoroutineUtil::WaitForSecondsRealtimeOrWhile(timeoutSec, [&] {
        if (log && isOpen()) Log::Info(*log);
        return isOpen();
    });
    // Only a flag still without a result becomes Timeout, so one set just before the deadline is
    // kept.
    if (isOpen()) flag->_result = EResult::Timeout;
}

}  // namespace Quillbarn::Util
