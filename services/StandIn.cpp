#include "services/StandIn.h"

#include "engine/Core/Waits.h"

namespace Services {
namespace {

// The parameters are taken by value because the coroutine outlives the call that starts it.
Engine::Routine AnswerLater(float delay, bool succeeded, std::function<void(bool)> answer) {
    co_await Engine::UnscaledSeconds(delay);
    answer(succeeded);
}

}  // namespace

Script& StandIn::ScriptOf(std::string_view call) {
    // The first request copies the default script as it is then; later changes to the default do
    // not reach that copy.
    return scripts.try_emplace(std::string(call), defaultScript).first->second;
}

void StandIn::Answer(std::string_view call, std::function<void(bool)> answer) {
    const auto own = scripts.find(call);
    Script& script = own != scripts.end() ? own->second : defaultScript;
    // A silent call returns before the count below, so it uses up no failure.
    if (script.silent) return;
    const bool succeeded = script.failures == 0;
    // With `failures` at 2, two answers fail and the third succeeds. `Always` is -1, which is
    // neither 0 nor counted down, so it fails for good. Calls without a script of their own share
    // the default's count.
    if (script.failures > 0) --script.failures;
    answers.Start(AnswerLater(script.delay, succeeded, std::move(answer)));
}

}  // namespace Services
