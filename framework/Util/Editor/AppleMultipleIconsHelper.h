#pragma once

#include <string>
#include <vector>

namespace Quillbarn::Util::AppleIconGeneratorV2 {

/// Finds an app's alternate icons and copies them into an iOS project, when one is built.
class AppleMultipleIconsHelper {
public:
    /// `dataFolder` is the project's assets folder; the icons lie three levels above it.
    explicit AppleMultipleIconsHelper(std::string dataFolder) : dataFolder(std::move(dataFolder)) {}

    std::string RootFolder() const { return dataFolder + "/../../../AppleIcons"; }
    std::string SettingsFilePath() const { return RootFolder() + "/IconSettings.json"; }
    std::string ConfigFilePath() const { return RootFolder() + "/IconConfig.txt"; }

    /// Reads the configuration, a folder name to a line, once. A line that is a path is logged and left out.
    void LoadAssetNames();
    bool UseMultipleIcons();
    const std::string& AssetNames();
    /// Copies the files, but not the subfolders, of every icon folder. Throws when one cannot be copied.
    void CopyAssetsToXCode(const std::string& xCodeAssetFolderPath);

private:
    void AddAsset(const std::string& line);

    std::string dataFolder;
    bool loaded = false;
    std::vector<std::string> _assetFolderPathes;
    std::vector<std::string> _assetFolderNames;
    std::string _allAssetNames;
};

}  // namespace Quillbarn::Util::AppleIconGeneratorV2
