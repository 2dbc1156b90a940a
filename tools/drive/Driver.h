#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string_view>

#include "engine/Core/Random.h"
#include "tools/drive/Hand.h"

namespace Engine {
class Object;
class Runtime;
class SimulatedClock;
}  // namespace Engine

namespace Drive {

/// A command could not be read or carried out.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays a running game from a script, without a window and as fast as it can. It acts through touch and keys
/// alone, and notes links in the services' journal instead of opening them.
class Driver {
public:
    static constexpr float FrameTime = 1.f / 60;

    /// What the frames have cost.
    struct Tally {
        std::int64_t frames = 0;
        double seconds = 0;  ///< Of the machine's time.
        std::int64_t allocations = 0;
    };

    /// The runtime runs on `clock`; both outlive the driver. Commands print to `out`.
    Driver(Engine::Runtime& runtime, Engine::SimulatedClock& clock, std::ostream& out, std::uint64_t seed = 1);

    /// One command to a line; "#" starts a comment. Throws a Failure that names the line of the first that fails.
    void Run(std::istream& script);
    void Run(std::string_view script);

    /// One frame. While the app is paused only the clock moves. Throws once the game has asked to quit.
    void Step();
    void Wait(double seconds);
    /// Steps until the condition holds; false if it does not within the time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds);
    /// Throws when the scene is not up within a minute.
    void AwaitScene(std::string_view name);

    /// The first active object whose path ends in `tail`. Throws when there is none.
    static Engine::Object& Find(std::string_view tail);

    /// Since the last call.
    Tally TakeTally();

    Engine::Runtime& Runtime() const { return runtime; }
    Engine::SimulatedClock& Clock() const { return clock; }
    std::ostream& Out() const { return out; }
    Drive::Hand& Hand() { return hand; }
    /// The driver's own chance, which leaves the game's undisturbed.
    Engine::Generator& Chance() { return chance; }

private:
    Engine::Runtime& runtime;
    Engine::SimulatedClock& clock;
    std::ostream& out;
    Engine::Generator chance;
    Drive::Hand hand{*this};
    Tally tally;
};

}  // namespace Drive
