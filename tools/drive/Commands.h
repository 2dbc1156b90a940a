#pragma once

#include <string>
#include <string_view>

#include "tools/drive/Arguments.h"
#include "tools/drive/Driver.h"

namespace Drive {

/// Carries out one line of a script. Throws when it cannot.
void RunCommand(Driver& driver, std::string_view line);

/// One line for each command.
std::string DescribeCommands();

/// Each is called with as many arguments as its row in the table allows.
namespace Commands {

void Wait(Driver& driver, const Arguments& arguments);
void Await(Driver& driver, const Arguments& arguments);
void Pause(Driver& driver, const Arguments& arguments);
void Resume(Driver& driver, const Arguments& arguments);
void Clock(Driver& driver, const Arguments& arguments);

void Stick(Driver& driver, const Arguments& arguments);
void Walk(Driver& driver, const Arguments& arguments);
void Tap(Driver& driver, const Arguments& arguments);
void Drag(Driver& driver, const Arguments& arguments);
void Key(Driver& driver, const Arguments& arguments);
void Play(Driver& driver, const Arguments& arguments);
void Travel(Driver& driver, const Arguments& arguments);
void Monkey(Driver& driver, const Arguments& arguments);

void Shot(Driver& driver, const Arguments& arguments);
void Tree(Driver& driver, const Arguments& arguments);
void Text(Driver& driver, const Arguments& arguments);
void Pref(Driver& driver, const Arguments& arguments);
void Stats(Driver& driver, const Arguments& arguments);

}  // namespace Commands

}  // namespace Drive
