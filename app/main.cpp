/*
 * Reads the command line, then opens the window and audio device and turns the window loop until
 * the application is asked to quit. An exception that leaves the game is printed to stderr and
 * becomes a failure exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include <CLI/CLI.hpp>

#include "app/Boot.h"
#include "app/WindowLoop.h"
#include "engine/Audio/Audio.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Window.h"

using namespace Engine;

namespace {

void Run(Runtime::Options options, Boot::Game game) {
    Runtime runtime(std::move(options));
    Window::Open(std::string(Application::ProductName()));
    Audio::OpenDevice();
    Boot::Start(game);
    for (WindowLoop loop(runtime); !Application::IsQuitRequested();) loop.Turn();
}

}  // namespace

int main(int argc, char** argv) {
    Runtime::Options options = Boot::BuildOptions();
    bool floor = false;

    CLI::App flags("Honeyrill: bring a river town's food street back to life.", "honeyrill");
    flags.failure_message(CLI::FailureMessage::help);
    flags.set_version_flag("--version", options.version);
    flags.add_option("--data-dir", options.dataFolder, "Keep the saved game in this folder")->type_name("FOLDER");
    flags.add_flag("--floor", floor, "Play the restaurant floors in place of the street");
    // Returns from `main` at once for --help, --version or a bad flag, so no window opens for
    // those.
    CLI11_PARSE(flags, argc, argv);

    int status = EXIT_SUCCESS;
    try {
        Run(std::move(options), floor ? Boot::Game::Floor : Boot::Game::Street);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "honeyrill: %s\n", error.what());
        status = EXIT_FAILURE;
    }
    // Reached after a failure too. By now `Run` has been left, so its loop and runtime are already
    // destroyed.
    Window::Close();
    return status;
}
