#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "services/Journal.h"

namespace Services {

/// How a stand-in answers one of its calls. The default is success in the next frame.
struct Script {
    static constexpr int Always = -1;

    float delay = 0.f;    ///< Seconds of unscaled time.
    int failures = 0;     ///< How many of the coming answers fail, or `Always`.
    bool silent = false;  ///< The answer never comes.
};

/// Base of the local stand-ins for outside services: it journals their calls and delivers their answers.
/// The values that a stand-in answers with are public fields of its own.
class StandIn : public Engine::Tracked {
public:
    /// The script of a call, under the name that the journal gives it.
    Script& ScriptOf(std::string_view call);
    /// The script of every call that has none of its own.
    Script& DefaultScript() { return defaultScript; }

protected:
    /// `service` is the name in the journal, and must be a literal.
    explicit StandIn(std::string_view service) : service(service) {}

    void Note(std::string_view call, const Args& args = {}) const { Journal::Record(service, call, args); }

    /// Runs `answer` on the main thread in a later frame, as the call's script says, unless this stand-in is gone.
    void Answer(std::string_view call, std::function<void(bool succeeded)> answer);

private:
    std::string_view service;
    Script defaultScript;
    std::map<std::string, Script, std::less<>> scripts;
    Engine::RoutineGroup answers;
};

}  // namespace Services
