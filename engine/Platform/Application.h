#pragma once

#include <string>
#include <string_view>

/// The running program as a whole.
namespace Engine::Application {

std::string_view ProductName();
std::string_view Identifier();
/// "1.0.0" as shipped.
const std::string& Version();
/// Decided when the program is built: nothing at run time can turn a release build into a development one.
bool IsDevelopment();

bool IsPaused();
/// Asks the program to end after this frame.
void Quit();
bool IsQuitRequested();

}  // namespace Engine::Application
