#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Clock.h"
#include "engine/Runtime.h"
#include "engine/Scene/Scenes.h"
#include "tests/support/TemporaryFolder.h"

namespace Testing {

/// A running engine with an empty data folder, a fixed seed, a simulated clock and the test assets. An error that is
/// logged and not taken with TakeError fails the test.
class EngineTest : public ::testing::Test, public Engine::Tracked {
protected:
    static constexpr float FrameTime = 1.f / 60;

    /// The data folder and the clock are the fixture's; the seed too unless one is given.
    explicit EngineTest(Engine::Runtime::Options options = {});
    ~EngineTest() override;

    void Step(int frames = 1);
    void RunFor(double seconds);
    /// Steps until the condition holds; false if it does not within the time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);
    /// Loads a scene and runs its first frame.
    void LoadScene(std::string_view name);
    /// Quits, and starts again on the same data folder.
    void Restart();

    /// Lays a file over the assets for this test.
    void WriteAsset(const std::string& path, std::string_view text);
    /// By the tail of its path, active or not. Throws when there is none.
    static Engine::Object& Find(std::string_view tail);

    template <class T>
    static T& Find(std::string_view tail) {
        return Find(tail).RequireComponent<T>();
    }

    /// Excuses the logged errors that contain the text, and tells how many there were.
    int TakeError(std::string_view text);
    /// How many logged lines of any level contain the text.
    int CountLogged(std::string_view text) const;

    TemporaryFolder dataFolder;
    std::shared_ptr<Engine::SimulatedClock> clock = std::make_shared<Engine::SimulatedClock>();
    Engine::Runtime::Options options;
    std::vector<std::string> logged;
    std::unique_ptr<Engine::Runtime> runtime;

private:
    void Start();

    TemporaryFolder ownAssets;
    std::vector<std::string> errors;
};

/// Like a comparison of two vectors with EXPECT_NEAR: EXPECT_TRUE(Near(a, b)).
::testing::AssertionResult Near(Engine::Vec3 actual, Engine::Vec3 expected, float tolerance = 1e-3f);

}  // namespace Testing
