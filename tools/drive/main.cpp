/*
 * Runs the game from the command line: it reads the flags, chooses a data folder, builds the
 * runtime on a simulated clock and feeds the commands to a driver. Problems during the run reach
 * main as exceptions; these, or errors that were merely logged, become a message on standard error
 * and a failing exit code. The cleanup comes before that report, so a scratch folder is removed
 * after a failed run as well.
 */
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/Boot.h"
#include "engine/Assets/Assets.h"
#include "engine/Assets/Settings.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Files.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Platform/Screen.h"
#include "engine/Platform/Window.h"
#include "framework/BuildTools/BuildSetting.h"
#include "tools/drive/Commands.h"

using namespace Engine;

namespace {

// An empty string means that the option was not given. The defaults must be in place before
// Declare, which captures some of them for the help.
struct Flags {
    std::string dataFolder;
    std::uint64_t seed = 1;
    std::string size = "720x1280";
    bool floor = false;
    std::string scene;
    std::string settings;
    std::string script;
};

PixelSize ParseSize(std::string_view text) {
    const std::vector<std::string_view> sides = Text::Split(text, 'x');
    // Anything but two sides, or a side that is no number, counts as 0 and fails the range check:
    // "720" and "axb" are both refused.
    const auto side = [&](size_t index) { return sides.size() == 2 ? Text::ParseInt(sides[index]).value_or(0) : 0; };
    if (std::min(side(0), side(1)) < 16 || std::max(side(0), side(1)) > 8192) {
        throw Drive::Failure("--size is WIDTHxHEIGHT, each from 16 to 8192");
    }
    return {side(0), side(1)};
}

std::string MakeScratchFolder() {
    std::string path = std::filesystem::temp_directory_path() / "honeyrill-drive-XXXXXX";
    // mkdtemp replaces the six X's inside the string itself, so the path then holds the real name.
    if (!mkdtemp(path.data())) throw Drive::Failure("cannot make a data folder at " + path);
    return path;
}

void Start(const Flags& flags, Drive::Driver& driver) {
    // The size and the settings are laid down before the boot, so that the first frame already
    // finds them.
    Screen::SetDisplaySize(ParseSize(flags.size));
    if (!flags.settings.empty()) {
        Settings::Override(Quillbarn::BuildTools::BuildSetting::SettingsPath, Files::ReadOrThrow(flags.settings));
    }
    const Boot::Game game = flags.floor ? Boot::Game::Floor : Boot::Game::Street;
    if (flags.scene.empty()) {
        Boot::Start(game);
        // Only one frame runs here; a script has to await whatever follows the loading screen.
        return driver.Step();
    }
    Assets::AddTestFolder();
    Boot::StartAt(game, flags.scene);
    driver.AwaitScene(flags.scene);
}

void Run(const Flags& flags) {
    const auto clock = std::make_shared<SimulatedClock>();
    Runtime::Options options = Boot::BuildOptions();
    options.dataFolder = flags.dataFolder;
    options.seed = flags.seed;
    options.clock = clock;
    Runtime runtime(std::move(options));

    // The driver holds mere references to the runtime and the clock, so it is declared after both
    // and destroyed before them.
    Drive::Driver driver(runtime, *clock, std::cout, flags.seed);
    Start(flags, driver);
    if (flags.script.empty()) return driver.Run(std::cin);
    driver.Run(Files::ReadOrThrow(flags.script));
}

void Declare(CLI::App& parser, Flags& flags) {
    parser.failure_message(CLI::FailureMessage::help);
    parser.add_option("--data-dir", flags.dataFolder, "The data folder; without it, an empty one that is not kept");
    parser.add_option("--seed", flags.seed, "Decides every draw of chance")->capture_default_str();
    parser.add_option("--size", flags.size, "Of the screen, in pixels")->capture_default_str();
    parser.add_flag("--floor", flags.floor, "The restaurant floors in place of the street");
    parser.add_option("--scene", flags.scene, "Starts in this scene, or test scene, without the loading screen");
    parser.add_option("--settings", flags.settings, "JSON to lay over the build settings")->check(CLI::ExistingFile);
    parser.add_option("script", flags.script, "The commands; standard input without it")->check(CLI::ExistingFile);
    parser.footer("Commands (an OBJECT is a name, or the tail of a path):\n" + Drive::DescribeCommands());
}

}  // namespace

int main(int argc, char** argv) {
    Flags flags;
    CLI::App parser("Plays Honeyrill from a script, without a window.", "honeyrill-drive");
    Declare(parser, flags);
    // On a bad flag or a call for help the macro returns from main, before any folder has been
    // made.
    CLI11_PARSE(parser, argc, argv);

    std::string scratch;
    std::string failure;
    try {
        // The scratch path is set only for a folder made here, so one given by the user is not
        // removed below.
        if (flags.dataFolder.empty()) flags.dataFolder = scratch = MakeScratchFolder();
        Run(flags);
        if (Log::ErrorCount() > 0) failure = Text::Format("errors were logged: {0}", Log::ErrorCount());
    } catch (const std::exception& error) {
        failure = error.what();
    }
    Window::Close();
    std::error_code ignored;
    // With an error code, a removal that fails does not throw out of main.
    if (!scratch.empty()) std::filesystem::remove_all(scratch, ignored);

    if (!failure.empty()) std::cerr << "honeyrill-drive: " << failure << '\n';
    return failure.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
