// What the maps cost once everything on them is bought. docs/driver.md tells how each figure is taken.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/Boot.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Scene/Scenes.h"
#include "tools/drive/Driver.h"
#include "tools/drive/FullMap.h"

namespace {

using namespace Engine;
using Drive::StreetMaps;

/// A running game on a data folder that is not kept.
class Game {
public:
    Game() { Restart(); }

    ~Game() {
        runtime.reset();
        std::filesystem::remove_all(folder);
    }

    void Restart() {
        runtime.reset();
        Runtime::Options options = Boot::BuildOptions();
        options.dataFolder = folder;
        options.seed = 1;
        options.clock = clock;
        driver.emplace(runtime.emplace(std::move(options)), *clock, std::cout);
    }

    std::optional<Drive::Driver> driver;

private:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("honeyrill-bench-" + std::to_string(getpid()));
    std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>();
    std::optional<Runtime> runtime;
};

/// Times `work`. Callgrind is told to count inside this function alone.
[[gnu::noinline]] void Measured(benchmark::State& state, const std::function<void()>& work) {
    for (auto _ : state) work();
    if (Log::ErrorCount() > 0) state.SkipWithError("errors were logged");
}

std::string MapOf(const benchmark::State& state) {
    return StreetMaps.at(state.range(0) - 1);
}

double ResidentMegabytes() {
    double size = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    return residentPages * getpagesize() / 1e6;
}

/// The frames of a minute of standing still.
void MapStep(benchmark::State& state) {
    Game game;
    Drive::Driver& driver = *game.driver;
    Drive::StartBusyMap(driver, MapOf(state));
    driver.TakeTally();
    Measured(state, [&] { driver.Step(); });
    state.counters["allocations"] = {static_cast<double>(driver.TakeTally().allocations),
                                     benchmark::Counter::kAvgIterations};
    state.counters["objects"] = Scenes::ObjectCount();
    state.counters["MB"] = ResidentMegabytes();
}
BENCHMARK(MapStep)->DenseRange(1, StreetMaps.size())->Iterations(3600)->Unit(benchmark::kMicrosecond);

/// From a new runtime, with no asset read and no service started, to the map's first frames.
void MapLoad(benchmark::State& state) {
    Game game;
    const std::string map = MapOf(state);
    Drive::StartFullMap(*game.driver, map);
    game.Restart();
    Measured(state, [&] {
        Boot::StartAt(Boot::Game::Street, map);
        game.driver->AwaitScene(map);
        game.driver->Wait(0.1);
    });
}
BENCHMARK(MapLoad)->DenseRange(1, StreetMaps.size())->Iterations(1)->Unit(benchmark::kMillisecond);

/// The dearest view from anywhere on the map, on three shapes of screen.
void MapViews(benchmark::State& state) {
    constexpr float Spacing = 2;
    constexpr PixelSize Screens[] = {{720, 1280}, {1080, 2400}, {1536, 2048}};
    Game game;
    Drive::StartBusyMap(*game.driver, MapOf(state));
    const PixelSize screen = Screens[state.range(1)];
    Drive::DearestView dearest;
    Measured(state, [&] { dearest = Drive::SurveyViews(screen, Spacing); });
    state.counters["draws"] = dearest.draws;
    state.counters["triangles"] = dearest.triangles;
    state.SetLabel(Text::Format("{0}x{1}, at ({2:0}, {3:0}) of {4} places", screen.width, screen.height,
                                dearest.place.x, dearest.place.z, dearest.views));
}
BENCHMARK(MapViews)
    ->ArgsProduct({benchmark::CreateDenseRange(1, StreetMaps.size(), 1), {0, 1, 2}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

/// Two hours of play: seven rounds of the maps. Each round ends with a line of what the game holds.
void MapRounds(benchmark::State& state) {
    constexpr int Rounds = 7;
    constexpr int StaySeconds = 2 * 3600 / (Rounds * StreetMaps.size()) + 1;
    Game game;
    Drive::Driver& driver = *game.driver;
    for (const char* map : StreetMaps) Drive::StartFullMap(driver, map);
    Measured(state, [&] {
        for (int round = 1; round <= Rounds; ++round) {
            std::cout << "round " << round << ", objects:";
            for (const char* map : StreetMaps) {
                driver.Run(Text::Format("play 1\ntravel {0}\nplay {1}", map, StaySeconds));
                std::cout << ' ' << Scenes::ObjectCount();
            }
            std::cout << ", MB: " << ResidentMegabytes() << '\n';
        }
    });
}
BENCHMARK(MapRounds)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
