/*
 * Runs the game against a virtual X display, with real mouse, keyboard and window events. The
 * window tests turn the loop inside this process, while the program tests start the built
 * executable and judge it by its exit code, error output and data folder. Both wait by polling a
 * condition through `Eventually`, so they don't depend on how fast the machine is.
 */
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>

#include "app/Boot.h"
#include "app/WindowLoop.h"
#include "engine/Core/Files.h"
#include "engine/Core/Text.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Input.h"
#include "engine/Platform/Prefs.h"
#include "engine/Platform/Window.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Process.h"

namespace {

using namespace Engine;
using testing::HasSubstr;
using Testing::Process;
using Testing::TemporaryFolder;

/// Repeats `step` until the condition holds. The limit is only there so that a fault does not hang the run.
bool Eventually(const std::function<bool()>& condition, const std::function<void()>& step = {}) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    // The condition is tested before the first step, so one that already holds costs neither a
    // step nor a sleep.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        step ? step() : std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

/// A small desktop of its own, which this process and its children then use.
class Desktop {
public:
    Desktop() {
        // The server prints the display number it picked, then a line break. Waiting for the break
        // means that the number is complete and the server can be reached.
        EXPECT_TRUE(Eventually([&] { return server.Output().ends_with('\n'); })) << server.Errors();
        setenv("DISPLAY", Text::Format(":{0}", Text::Trim(server.Output())).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        // OpenAL Soft then plays into nothing, so no sound device is needed.
        setenv("ALSOFT_DRIVERS", "null", 1);
    }

    /// Carries out xdotool's commands with the game's window as "%1". Keys sent to window 0 are the keyboard's own.
    static void Do(std::string_view commands) {
        // With `--sync` the search waits until a window of exactly this title exists. Commands are
        // split at spaces, so no single argument can contain one.
        std::vector<std::string> arguments{"xdotool", "search", "--sync", "--name", "^Honeyrill$"};
        for (const std::string_view word : Text::Split(commands, ' ')) arguments.emplace_back(word);
        Process tool(arguments);
        // This blocks until the tool exits. In a window test the loop stands still meanwhile, and
        // the events wait for the next turn.
        EXPECT_EQ(tool.Wait(), 0) << tool.Errors();
    }

private:
    // `-displayfd 1` lets the server choose a free display and write its number to standard
    // output. `-noreset` keeps it from resetting when its last client leaves, as happens between
    // one program and the next.
    Process server{{"Xvfb", "-displayfd", "1", "-screen", "0", "640x360x24", "-nolisten", "tcp", "-noreset"}};
};

// `Desktop` is the first base, so the display variables are set before the engine fixture is built
// and the window opens. It is also destroyed last, after everything that uses the display.
class WindowTest : private Desktop, public Testing::EngineTest {
protected:
    using Desktop::Do;

    WindowTest() { Window::Open("Honeyrill"); }
    ~WindowTest() override {
        // The runtime goes while the window is still open, so whatever it releases can still use
        // it.
        runtime.reset();
        Window::Close();
    }

    bool PlayUntil(const std::function<bool()>& condition) {
        // Each step is a turn of the real window loop, which is how the events sent by `Do` reach
        // the game.
        return Eventually(condition, [this] { loop.Turn(); });
    }

    WindowLoop loop{*runtime};
};

TEST_F(WindowTest, DraggingTheJoystickWithTheMouseMovesTheChef) {
    // The mouse positions below are window pixels, so they count on this size.
    EXPECT_EQ(Screen::Size(), (PixelSize{180, 320}));
    Prefs::SetInt("story_01", 1);
    Boot::StartAt(Boot::Game::Street, "Map_01");
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Map_01"; }));
    RunFor(5);
    const Object& chef = Scenes::FindFirst<CharacterController>()->Object();
    const Vec3 start = chef.Position();

    // The drag goes from (90, 220) to (110, 200). Window y grows downwards, so that is 20 pixels
    // right and 20 up, which must move the chef towards both positive x and positive z.
    Do("mousemove --window %1 90 220 mousedown 1 mousemove --window %1 110 200");
    ASSERT_TRUE(PlayUntil([&] { return glm::length(Flat(chef.Position() - start)) > 0.3f; }));
    EXPECT_GT(chef.Position().x, start.x);
    EXPECT_GT(chef.Position().z, start.z);
    Do("mouseup 1");
    EXPECT_TRUE(PlayUntil([] { return Input::Axis("Horizontal") == 0; }));
}

TEST_F(WindowTest, KeysSizeAndFocusReachTheGame) {
    // The new size still fits on the screen of 640 by 360. The key is held down from here until
    // after the window has been hidden.
    Do("windowfocus --sync %1 windowsize --sync %1 300 340 keydown --window 0 a");
    ASSERT_TRUE(PlayUntil([] { return Input::Axis("Horizontal") == -1 && Screen::Size() == PixelSize{300, 340}; }));

    Do("windowunmap --sync %1");
    ASSERT_TRUE(PlayUntil(Application::IsPaused));
    // The key is released while the window is still hidden, so the game must not go on treating it
    // as held once it is back.
    Do("keyup --window 0 a windowmap --sync %1 windowfocus --sync %1");
    EXPECT_TRUE(PlayUntil([] { return !Application::IsPaused() && Input::Axis("Horizontal") == 0; }));
}

TEST(ProgramTest, ItReachesTheMapHoldsItsDataFolderAndSavesWhenAskedToEnd) {
    const Desktop desktop;
    const TemporaryFolder data;
    const std::vector<std::string> command{Process::Built("honeyrill"), "--data-dir", data.Path()};
    Process game(command);
    // Until the file exists the text is empty, so the poll simply goes on.
    const auto journal = [&] { return Files::Read(data.PathOf("services.jsonl")).value_or(""); };
    ASSERT_TRUE(Eventually([&] { return journal().find("Map_01_first") != std::string::npos; })) << game.Errors();

    // The first game is still running on the same folder, so the second must give up and name that
    // folder in its error.
    Process second(command);
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(second.Errors(), HasSubstr(data.Path()));

    // The saved files are looked at only after the game has ended with code 0.
    EXPECT_EQ(game.Stop(), 0) << game.Errors();
    EXPECT_THAT(data.Names(), testing::Contains("VQBzAGUAcgBEAGEAdABhAA=="));
    EXPECT_THAT(Files::Read(data.PathOf("prefs.json")).value_or(""), HasSubstr("Has_open_App"));
}

TEST(ProgramTest, WhatItCannotWorkWithoutIsSaidInOneLine) {
    const Desktop desktop;
    const TemporaryFolder data;
    const std::pair<const char*, const char*> cases[] = {{"DISPLAY=", "no display"},
                                                         {"SDL_VIDEODRIVER=offscreen", "no display"},
                                                         {"MESA_GLES_VERSION_OVERRIDE=2.0", "OpenGL ES 3.0"}};
    for (const auto& [variable, message] : cases) {
        // `env` changes one variable for this child alone, and the rest still comes from the
        // desktop. The Mesa override makes the driver report OpenGL ES 2.0, which is below the
        // version named in the expected message.
        Process game({"env", variable, Process::Built("honeyrill"), "--data-dir", data.Path()});
        EXPECT_EQ(game.Wait(), 1);
        EXPECT_THAT(game.Errors(), HasSubstr(message));
        // Exactly one line break means that no further errors trail the message.
        EXPECT_EQ(std::ranges::count(game.Errors(), '\n'), 1) << game.Errors();
    }
}

TEST(ProgramTest, AnUnknownFlagPrintsTheUsage) {
    Process game({Process::Built("honeyrill"), "--dev"});
    EXPECT_NE(game.Wait(), 0);
    EXPECT_THAT(game.Errors(), HasSubstr("Usage: honeyrill"));
}

}  // namespace
