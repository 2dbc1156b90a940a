/*
 * Runs script lines one after another against the game and advances it in fixed steps of a
 * sixtieth of a second. Every wait comes down to Step, which lets the hand renew its hold on the
 * stick, then runs and measures one frame. The cost gathers in a tally until somebody takes it.
 * Errors travel as exceptions, to which Run adds the line's number and text.
 */
#include "tools/drive/Driver.h"

#include <chrono>
#include <sstream>
#include <string>
#include <utility>

#include "engine/Core/Clock.h"
#include "engine/Core/Text.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Links.h"
#include "engine/Runtime.h"
#include "engine/Scene/Scenes.h"
#include "services/Journal.h"
#include "tools/drive/Allocations.h"
#include "tools/drive/Commands.h"

namespace Drive {

using namespace Engine;

Driver::Driver(Engine::Runtime& runtime, SimulatedClock& clock, std::ostream& out, std::uint64_t seed)
    : runtime(runtime), clock(clock), out(out), chance(seed) {
    Links::SetOpener([](const std::string& address) {
        Services::Journal::Record("Browser", "Open", {{"address", address}});
        return true;
    });
}

void Driver::Run(std::istream& script) {
    std::string line;
    // Blank lines and comments are counted too, so the number matches the script.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            RunCommand(*this, line);
        } catch (const std::exception& error) {
            throw Failure(Text::Format("line {0}, \"{1}\": {2}", number, Text::Trim(line), error.what()));
        }
        // A program that feeds commands through a pipe can read each answer before it sends the
        // next.
        out.flush();
    }
}

void Driver::Run(std::string_view script) {
    std::istringstream lines{std::string(script)};
    Run(lines);
}

void Driver::Step() {
    if (Application::IsQuitRequested()) throw Failure("the game has quit");
    // A paused step returns before the hand and the tally, so it sends no touch and does not lower
    // the average cost of a frame.
    if (Application::IsPaused()) return clock.Advance(FrameTime);
    hand.KeepStickHeld();

    const std::int64_t allocationsBefore = AllocationCount();
    // The machine's own clock is needed here, since the simulated one says nothing about what a
    // frame costs.
    const auto start = std::chrono::steady_clock::now();
    runtime.Frame(FrameTime);
    tally.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    tally.allocations += AllocationCount() - allocationsBefore;
    ++tally.frames;
}

void Driver::Wait(double seconds) {
    // The time is rounded to whole frames: 0.1 seconds are 6 steps, and less than half a frame is
    // none.
    for (int left = RoundToInt(seconds / FrameTime); left > 0; --left) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first step and again after the last, so even a time of 0
    // gives it one chance.
    for (int left = RoundToInt(seconds / FrameTime); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void Driver::AwaitScene(std::string_view name) {
    if (!WaitUntil([&] { return Scenes::ActiveName() == name; }, 60)) {
        throw Failure(
            Text::Format("the scene \"{0}\" did not come up; it is still \"{1}\"", name, Scenes::ActiveName()));
    }
    Step();  // its first frame
}

Object& Driver::Find(std::string_view tail) {
    if (Object* object = Scenes::FindObject(tail)) return *object;
    // The second search only serves the message: it tells a hidden object from a wrong name.
    const Object* hidden = Scenes::FindObject(tail, Search::IncludeInactive);
    throw Failure(hidden ? hidden->Path() + " is not active" : Text::Format("there is no object \"{0}\"", tail));
}

Driver::Tally Driver::TakeTally() {
    return std::exchange(tally, {});
}

}  // namespace Drive
