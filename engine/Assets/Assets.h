#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Json.h"

/// The shipped files, named by their path inside the assets folder, such as "scenes/Map_01.json". What the build makes
/// (sounds) is found the same way.
namespace Engine::Assets {

/// Lays a folder over the shipped assets until the runtime ends; the newest is searched first.
void AddFolder(std::string folder);
/// Lays the test scenes of the build folder over the shipped assets.
void AddTestFolder();

/// The file's place on disk; nothing when it is missing or the path would leave the assets.
std::optional<std::string> Locate(std::string_view path);
std::optional<std::string> ReadText(std::string_view path);
/// Throws a DataError when the file is missing or is not JSON.
Json ReadJson(std::string_view path);
/// The paths of all files below a folder, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace Engine::Assets
