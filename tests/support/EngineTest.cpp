/*
 * Runs an engine for a test and gathers what it logs. Time passes in whole frames of a fixed
 * length, so RunFor() and RunUntil() count frames, not real seconds. The destructor turns the
 * errors that TakeError() did not remove into test failures.
 */
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/Assets/Assets.h"
#include "engine/Core/Files.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"

namespace Testing {

using namespace Engine;

namespace {

auto Containing(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != line.npos; };
}

}  // namespace

EngineTest::EngineTest(Runtime::Options given) : options(std::move(given)) {
    options.dataFolder = dataFolder.Path();
    options.clock = clock;
    options.seed = options.seed.value_or(1);
    // Subscribed before Start(), so that errors during the start count too.
    Log::OnLine().Subscribe(this, [this](LogLevel level, std::string_view text) {
        logged.emplace_back(text);
        if (level >= LogLevel::Error) errors.emplace_back(text);
    });
    Start();
}

EngineTest::~EngineTest() {
    // The engine goes first, so that errors logged while it shuts down still count.
    runtime.reset();
    Log::Deliver();
    Log::SetFilter(LogLevel::Info);
    for (const std::string& error : errors) ADD_FAILURE() << "unexpected error: " << error;
}

void EngineTest::Start() {
    runtime = std::make_unique<Runtime>(options);
    Assets::AddTestFolder();
    // Added last, so that a test's own files cover those of the test folder.
    Assets::AddFolder(ownAssets.Path());
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime->Frame(FrameTime);
}

void EngineTest::RunFor(double seconds) {
    Step(RoundToInt(seconds / FrameTime));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first step and after each one: 10 s allow 600 steps and
    // 601 tests.
    for (int left = RoundToInt(seconds / FrameTime); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void EngineTest::LoadScene(std::string_view name) {
    Scenes::Load(name);
    Step();
}

void EngineTest::Restart() {
    // The old engine must be gone before the new one is built; the assignment in Start() alone
    // would build first.
    runtime.reset();
    Start();
}

void EngineTest::WriteAsset(const std::string& path, std::string_view text) {
    const std::filesystem::path file = std::filesystem::path(ownAssets.Path()) / path;
    std::filesystem::create_directories(file.parent_path());
    Files::WriteOrThrow(file, text);
}

Object& EngineTest::Find(std::string_view tail) {
    Object* object = Scenes::FindObject(tail);
    // Tried second, so that an active object wins over an inactive one with the same tail.
    if (!object) object = Scenes::FindObject(tail, Search::IncludeInactive);
    if (!object) throw MissingReference(Text::Format("the scene has no \"{0}\"", tail));
    return *object;
}

int EngineTest::TakeError(std::string_view text) {
    Log::Deliver();
    // Removes them from the errors only; CountLogged() still finds the lines.
    return static_cast<int>(std::erase_if(errors, Containing(text)));
}

int EngineTest::CountLogged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(logged, Containing(text)));
}

::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
    if (glm::distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Text::Format("({0}, {1}, {2}) is not near ({3}, {4}, {5})", actual.x,
                                                         actual.y, actual.z, expected.x, expected.y, expected.z);
}

}  // namespace Testing
