/*
 * Waits until the latch is signalled, destroyed or timed out, then closes it again for the next
 * wait.
 */
#include "framework/Util/Waits/CoroutineWaiter.h"

#include "framework/Util/Waits/CoroutineUtil.h"

namespace Quillbarn::Util {

using namespace Engine;

Routine CoroutineWaiter::Await(Ref<CoroutineWaiter> latch, float timeoutSec) {
    co_await CoroutineUtil::WaitForSecondsRealtimeOrWhile(timeoutSec, [latch] { return latch && latch->_isWait; });
    if (latch) latch->_isWait = true;
}

}  // namespace Quillbarn::Util
