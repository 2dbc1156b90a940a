/*
 * Turns a line of a script into a call, by way of one table that holds each command's name, its
 * allowed number of arguments, its function and its help text. Running a line and printing the
 * help both read that table, so a new command needs a row here and a function in Commands.
 */
#include "tools/drive/Commands.h"

#include <algorithm>

#include "engine/Core/Text.h"

namespace Drive {

namespace {

// Both argument counts are inclusive. A command with two forms spans them, as `tap` does with 1
// for an object and 2 for a point.
struct Command {
    std::string_view name;
    int fewestArguments;
    int mostArguments;
    void (*run)(Driver&, const Arguments&);
    std::string_view usage;
    std::string_view purpose;
};

constexpr Command Table[] = {
    {"wait", 1, 1, Commands::Wait, "SECONDS", "lets game time pass"},
    {"await", 1, 1, Commands::Await, "SCENE", "runs until that scene is up"},
    {"stick", 2, 2, Commands::Stick, "X Y", "holds the joystick; 0 0 lets go"},
    {"walk", 1, 1, Commands::Walk, "OBJECT", "steers along a path until there"},
    {"tap", 1, 2, Commands::Tap, "OBJECT | X Y", "a finger, through the real hit test; pixels from the bottom left"},
    {"drag", 2, 2, Commands::Drag, "OBJECT OBJECT", "a finger, from one to the other"},
    {"key", 1, 1, Commands::Key, "NAME", "presses a key: a letter, escape, return, left and so on"},
    {"pause", 0, 0, Commands::Pause, "", "sends the app to the background"},
    {"resume", 0, 0, Commands::Resume, "", "brings it back"},
    {"clock", 1, 1, Commands::Clock, "SECONDS", "moves the wall clock, also backwards"},
    {"play", 1, 2, Commands::Play, "SECONDS|done [log]",
     "the autoplayer, for that long or until all is bought; log lists purchases"},
    {"travel", 1, 1, Commands::Travel, "SCENE", "opens the world map, taps that map and runs until it is up"},
    {"monkey", 1, 1, Commands::Monkey, "SECONDS",
     "seeded random touches, drags, keys and pauses; fails when the money or the gems fall below 0"},
    {"shot", 1, 1, Commands::Shot, "FILE.png", "saves a picture of the screen"},
    {"tree", 0, 1, Commands::Tree, "[OBJECT]", "lists the active objects"},
    {"text", 1, 1, Commands::Text, "OBJECT", "prints a label"},
    {"pref", 1, 1, Commands::Pref, "KEY", "prints a stored value"},
    {"stats", 0, 0, Commands::Stats, "", "prints the game's progress and the frames' cost as one JSON line"},
};

std::string UsageOf(const Command& command) {
    return Engine::Text::Format("{0} {1}", command.name, command.usage);
}

}  // namespace

// An empty line does nothing. The name has to match a row exactly.
void RunCommand(Driver& driver, std::string_view line) {
    const Arguments arguments(line);
    if (arguments.Command().empty()) return;
    const Command* command = std::ranges::find(Table, arguments.Command(), &Command::name);
    if (command == std::end(Table)) throw Failure("there is no such command; --help lists them");
    // Checked before the call, so a command may read its required arguments without counting them;
    // only optional ones need a test of Count.
    if (arguments.Count() < command->fewestArguments || arguments.Count() > command->mostArguments) {
        throw Failure("expected: " + UsageOf(*command));
    }
    command->run(driver, arguments);
}

// The usage is padded to 25 columns to line up the purposes. The longest, that of `play`, takes
// 23, so a longer one would need a wider column.
std::string DescribeCommands() {
    std::string lines;
    for (const Command& command : Table)
        lines += Engine::Text::Format("  {0,-25}{1}\n", UsageOf(command), command.purpose);
    return lines;
}

}  // namespace Drive
