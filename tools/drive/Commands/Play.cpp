/*
 * Runs the autoplayer on the current scene, either for a given time or until everything is bought.
 * Play hands the pilot a test for when to stop; the turns go on until the pilot throws Finished,
 * and only then is the outcome judged.
 */
#include "engine/Core/Text.h"
#include "engine/Platform/Application.h"
#include "tools/drive/Autoplayer/Strategy.h"
#include "tools/drive/Commands.h"

namespace Drive::Commands {

namespace {

/// `play done` fails after this long in all, or this long without a main step being bought.
constexpr double LongestPlay = 4 * 3600;
constexpr double LongestStep = 15 * 60;
constexpr double IdleTime = 0.5;

std::unique_ptr<Strategy> AwaitStrategy(Driver& driver) {
    std::unique_ptr<Strategy> strategy;
    // The lambda keeps the strategy it finds, so the scene is asked anew until it has one or 60
    // seconds are over.
    if (!driver.WaitUntil([&] { return (strategy = Strategy::ForScene()) != nullptr; }, 60)) {
        throw Failure("the scene has nothing to play");
    }
    driver.Step();  // a scene that has just come up replays its purchases in its first frame
    return strategy;
}

void PlayUntilOver(Strategy& strategy, Pilot& pilot) {
    strategy.WatchPurchases(pilot);
    try {
        while (true) {
            const double start = pilot.Elapsed();
            strategy.TakeTurn(pilot);
            // A turn that took no time would otherwise repeat forever, as the clock would never
            // reach the end.
            if (pilot.Elapsed() == start) pilot.Stand(IdleTime);
        }
    } catch (const Pilot::Finished&) {
        pilot.ClearScreen();
    }
}

}  // namespace

void Play(Driver& driver, const Arguments& arguments) {
    const bool untilDone = arguments.Word(0) == "done";
    const double limit = untilDone ? LongestPlay : arguments.Seconds(0);
    const bool logs = arguments.Count() > 1;
    if (logs && arguments.Word(1) != "log") throw Failure("the second word can only be \"log\"");
    if (Engine::Application::IsPaused()) throw Failure("the app is paused");

    const std::unique_ptr<Strategy> strategy = AwaitStrategy(driver);
    Progress progress = strategy->CurrentProgress();
    double stepTime = 0;
    const auto isOver = [&](double elapsed) {
        if (elapsed >= limit || !untilDone) return elapsed >= limit;
        const int before = std::exchange(progress, strategy->CurrentProgress()).bought;
        // Once the main steps are all bought this renews the time at each check, so the side
        // chains are bound only by LongestPlay.
        if (progress.bought != before || progress.bought == progress.steps) stepTime = elapsed;
        return strategy->IsDone() || elapsed - stepTime > LongestStep;
    };
    Pilot pilot(driver, isOver, logs);
    PlayUntilOver(*strategy, pilot);
    // A timed run succeeds however little it bought.
    if (!untilDone || strategy->IsDone()) return;
    throw Failure(
        Engine::Text::Format("not done after {0:0} minutes, with {1} of {2} main steps and {3} money; last {4}",
                             pilot.Elapsed() / 60, progress.bought, progress.steps, progress.money, pilot.Activity()));
}

}  // namespace Drive::Commands
