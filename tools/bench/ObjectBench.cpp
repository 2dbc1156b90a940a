// What the object model costs: a crowd moved by a component's step, beside the same sums over a flat array.
#include <filesystem>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/Core/Clock.h"
#include "engine/Core/Time.h"
#include "engine/Core/Waits.h"
#include "engine/Runtime.h"
#include "engine/Scene/Component.h"
#include "tools/drive/Allocations.h"

namespace {

using namespace Engine;

constexpr float FrameTime = 1.f / 60;
constexpr Vec3 Velocity{1, 0, 0.5f};
// Setting the walker's position also carries along a child at this offset, so 1,000 walkers mean
// 2,000 objects.
constexpr Vec3 ChildOffset{0, 1, 0};

class Walker : public Component {
    void OnFrame() override { Object().SetLocalPosition(Object().LocalPosition() + velocity * Time::Delta()); }
    Vec3 velocity = Velocity;
};
ENGINE_COMPONENT(Walker)

class Sleeper : public Component {
    void OnCreate() override { StartRoutine(Doze()); }
    // About 31 years of game time, so the routine stays suspended throughout the measurement.
    static Routine Doze() { co_await Seconds(1e9); }
};
ENGINE_COMPONENT(Sleeper)

Object& AddWalker() {
    Object& walker = Object::Create("Walker");
    walker.AddComponent<Walker>();
    Object::Create("Hat", &walker).SetLocalPosition(ChildOffset);
    return walker;
}

/// The arguments are the numbers of walkers, of inactive walkers and of sleeping routines.
void MoveObjects(benchmark::State& state) {
    // The process id keeps benchmarks that run at the same time out of each other's folders.
    const auto folder = std::filesystem::temp_directory_path() / ("honeyrill-bench-" + std::to_string(getpid()));
    {
        // The inner block ends the runtime before its data folder is removed below.
        Runtime runtime({.dataFolder = folder, .seed = 1, .clock = std::make_shared<SimulatedClock>()});
        for (int i = 0; i < state.range(0); ++i) AddWalker();
        for (int i = 0; i < state.range(1); ++i) AddWalker().SetActive(false);
        for (int i = 0; i < state.range(2); ++i) Object::Create("Sleeper").AddComponent<Sleeper>();
        // One frame ahead of the measurement keeps first-frame work out of both the timing and the
        // allocation count.
        runtime.Frame(FrameTime);

        const auto allocations = Drive::AllocationCount();
        for (auto _ : state) runtime.Frame(FrameTime);
        // The total over all iterations, not a figure per frame.
        state.counters["allocations"] = static_cast<double>(Drive::AllocationCount() - allocations);
    }
    std::filesystem::remove_all(folder);
}
// The first three rows grow the moving crowd tenfold each time. The last two keep 10,000 movers
// and add 10,000 inactive walkers or sleepers, so their distance from the second row is the cost
// of objects that do nothing.
BENCHMARK(MoveObjects)
    ->ArgNames({"moving", "inactive", "sleeping"})
    ->Args({1'000, 0, 0})
    ->Args({10'000, 0, 0})
    ->Args({100'000, 0, 0})
    ->Args({10'000, 10'000, 0})
    ->Args({10'000, 0, 10'000});

// The baseline: the same position sum and frame time, but without objects, children or virtual
// calls.
void MoveFlatArray(benchmark::State& state) {
    struct Mover {
        Vec3 position{0};
        Vec3 velocity = Velocity;
    };
    std::vector<Mover> movers(state.range(0));
    for (auto _ : state) {
        for (Mover& mover : movers) mover.position += mover.velocity * FrameTime;
        // Together these two make the compiler treat the positions as read, so it cannot drop the
        // loop's writes.
        benchmark::DoNotOptimize(movers.data());
        benchmark::ClobberMemory();
    }
}
// Matches the 10,000 movers of the second `MoveObjects` row, for a direct comparison.
BENCHMARK(MoveFlatArray)->Arg(10'000);

}  // namespace
