/*
 * Reads a list of icon folder names, keeps the folders that exist and copies their files into an
 * Xcode asset folder. The queries and the copy load the list themselves, so callers need no set
 * order, and later calls reuse the result. The names are also joined into one string, separated by
 * spaces.
 */
#include "framework/Util/Editor/AppleMultipleIconsHelper.h"

#include <filesystem>
#include <utility>

#include "engine/Core/Files.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"

namespace Quillbarn::Util::AppleIconGeneratorV2 {

using namespace Engine;

namespace fs = std::filesystem;

namespace {

void ReportFailure(const std::string& reason) {
    Log::Error("[AppleMultipleIconsHelper.LoadAssetNames] 예외 발생. " + reason);
}

}  // namespace

void AppleMultipleIconsHelper::LoadAssetNames() {
    // The flag is set before the file is looked for, so a missing or unreadable file is not tried
    // again.
    if (std::exchange(loaded, true) || !Files::Exists(ConfigFilePath())) return;
    try {
        const std::string config = Files::ReadOrThrow(ConfigFilePath());
        for (const std::string_view line : Text::Split(config, '\n')) {
            if (!line.empty()) AddAsset(std::string(line));
        }
        // Lines Red.appiconset and Blue.appiconset, both with folders, give "Red Blue AppIcon".
        if (!_assetFolderNames.empty()) _allAssetNames += " AppIcon";
    } catch (const std::exception& error) {
        ReportFailure(error.what());
    }
}

void AppleMultipleIconsHelper::AddAsset(const std::string& line) {
    // The explicit length 3 makes the zero character part of the search set; a plain literal would
    // end before it.
    if (line == "." || line == ".." || line.find_first_of(std::string_view("/\\\0", 3)) != line.npos) {
        return ReportFailure("not the name of a folder: " + line);
    }
    _allAssetNames += (_allAssetNames.empty() ? "" : " ") + Text::Replace(line, ".appiconset", "");
    const std::string folder = RootFolder() + "/" + line;
    if (!fs::is_directory(folder)) return;
    _assetFolderPathes.push_back(folder);
    _assetFolderNames.push_back(line);
}

bool AppleMultipleIconsHelper::UseMultipleIcons() {
    LoadAssetNames();
    return !_assetFolderNames.empty();
}

const std::string& AppleMultipleIconsHelper::AssetNames() {
    LoadAssetNames();
    return _allAssetNames;
}

void AppleMultipleIconsHelper::CopyAssetsToXCode(const std::string& xCodeAssetFolderPath) {
    LoadAssetNames();
    for (size_t i = 0; i < _assetFolderPathes.size(); ++i) {
        // A folder may have gone since the list was loaded, and directory_iterator would throw on
        // it.
        if (!fs::is_directory(_assetFolderPathes[i])) continue;
        const fs::path target = fs::path(xCodeAssetFolderPath) / _assetFolderNames[i];
        fs::create_directories(target);
        for (const fs::directory_entry& file : fs::directory_iterator(_assetFolderPathes[i])) {
            if (file.is_regular_file())
                fs::copy_file(file, target / file.path().filename(), fs::copy_options::overwrite_existing);
        }
    }
}

}  // namespace Quillbarn::Util::AppleIconGeneratorV2
