/*
 * Refreshes the remote configuration from ByteBrew without holding up start-up for long. The
 * public routine wraps the work in a performance trace, and `Refresh` waits first for the service
 * to start and then for its answer, both from one time budget. A change is announced through the
 * `App` event, from the callback and not from the waiting routine.
 */
#include "engine/Core/Text.h"
#include "engine/Core/Time.h"
#include "engine/Core/Waits.h"
#include "framework/Core/ABTestHelper/ByteBrewABTestHelper.h"
#include "framework/Core/App.h"
#include "framework/Core/Performance/QbPerformanceTracker.h"
#include "framework/Core/StartUp/StartUp.h"
#include "framework/Core/StartUp/StartUpState.h"

namespace Quillbarn::Core::StartUp {

using namespace Engine;
using namespace ABTestHelper;

namespace {

constexpr std::string_view Trace = "QB_RemoteConfig_b";
constexpr float RefreshBudget = 5;  // seconds of frame time, for the service's start and its answer together

SharedFlag RequestValues() {
    Say("Proc Update RemoteConfig. With ByteBrew. Call ByteBrewABTestHelper.UpdateRemoveConfig");
    // The callback owns a share of the flag, so an answer after the timeout can still set it and
    // raise the event.
    const SharedFlag answered = NewFlag();
    ByteBrewABTestHelper::UpdateRemoveConfig([answered](bool isChanged) {
        *answered = true;
        Say(Text::Format(
            "Proc Update RemoteConfig. With ByteBrew. Callback ByteBrewABTestHelper.UpdateRemoveConfig. isChanged: {0}",
            isChanged));
        if (isChanged) App::OnChangedRemoteConfig().Raise();
    });
    return answered;
}

Routine Refresh() {
    // What the start uses up is missing for the answer: a service that needs 3 s to start leaves 2
    // s. Values are not requested at all if the start alone exceeds the budget.
    float budget = RefreshBudget;
    while (!ByteBrewABTestHelper::IsInited()) {
        co_await NextFrame();
        budget -= Time::Delta();
        if (budget < 0) co_return Log::Info("[Quillbarn.App.Co_UpdateRemoteConfigWithByteBrew] STOP. Timeout");
    }
    for (const SharedFlag answered = RequestValues(); !*answered && budget >= 0; budget -= Time::Delta()) {
        co_await NextFrame();
    }
    if (budget < 0) Say("Proc Update RemoteConfig. With ByteBrew. Stop. Timeout");
    Say("Proc Update RemoteConfig. With ByteBrew. End");
}

}  // namespace

Routine Co_UpdateRemoteConfigWithByteBrew() {
    QbPerformanceTracker::StartTrace(Trace);
    Say("Proc Update RemoteConfig. With ByteBrew. Begin");
    ByteBrewABTestHelper::Init();
    co_await Refresh();
    QbPerformanceTracker::StopTrace(Trace);
}

}  // namespace Quillbarn::Core::StartUp
