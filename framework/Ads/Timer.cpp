/*
 * Waits in a coroutine and then runs the action, which is taken by value so that it outlives the
 * suspension.
 */
#include "framework/Ads/Timer.h"

#include "engine/Core/Waits.h"

namespace Quillbarn::Ads {

Engine::Routine CallAfter(float seconds, std::function<void()> action) {
    co_await Engine::Seconds(seconds);
    action();
}

}  // namespace Quillbarn::Ads
