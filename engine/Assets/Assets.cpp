/*
 * Finds and reads asset files by relative path across an ordered list of folders. Locate returns
 * the first match, and ReadText and ReadJson build on it, while List merges what all folders hold.
 * Locate and List refuse paths that could lead out of the folders.
 */
#include "engine/Assets/Assets.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/Core/Files.h"
#include "engine/Core/Global.h"
#include "engine/Core/JsonTree.h"
#include "engine/Core/Text.h"

namespace Engine::Assets {
namespace {

namespace fs = std::filesystem;

fs::path ProgramFolder() {
    std::error_code ignored;
    // On failure the path is empty, and the default folders become relative to the working
    // directory.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

struct SearchPath {
    /// Beside the program in a build folder; under share/ once installed.
    std::vector<fs::path> folders{ProgramFolder() / "assets", ProgramFolder() / "generated",
                                  ProgramFolder() / "../share/honeyrill/assets"};
};

// Empty steps are refused because joining an absolute path would replace the folder. Only a whole
// step of ".." counts, so "a..b" passes.
bool StaysInside(std::string_view path) {
    const auto escapes = [](std::string_view step) { return step.empty() || step == ".."; };
    return path.find('\0') == path.npos && std::ranges::none_of(Text::Split(path, '/'), escapes);
}

}  // namespace

void AddFolder(std::string folder) {
    auto& folders = Global<SearchPath>().folders;
    // Goes to the front, so the folder added last wins over the earlier ones.
    folders.insert(folders.begin(), std::move(folder));
}

void AddTestFolder() {
    AddFolder(ProgramFolder() / "test-assets");
}

std::optional<std::string> Locate(std::string_view path) {
    if (!StaysInside(path)) return std::nullopt;
    for (const fs::path& folder : Global<SearchPath>().folders) {
        std::error_code ignored;
        // An error counts as no match, and the search goes on to the next folder.
        if (fs::is_regular_file(folder / path, ignored)) return folder / path;
    }
    return std::nullopt;
}

std::optional<std::string> ReadText(std::string_view path) {
    const auto file = Locate(path);
    return file ? Files::Read(*file) : std::nullopt;
}

Json ReadJson(std::string_view path) {
    const auto text = ReadText(path);
    if (!text) throw DataError(Text::Format("there is no asset \"{0}\"", path));
    return ParseJson(*text, path);
}

std::vector<std::string> List(std::string_view folder) {
    if (!StaysInside(folder)) return {};
    // A file present in several folders is listed once, and the result is sorted.
    std::set<std::string> paths;
    for (const fs::path& root : Global<SearchPath>().folders) {
        std::error_code missing;
        // With the error code, a root that lacks this folder gives an empty range instead of
        // throwing.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            // Kept relative to the root, the form that Locate takes.
            if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(root));
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace Engine::Assets
