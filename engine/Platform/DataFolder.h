#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The folder that keeps the player's files between runs. One running game at a time holds it, for as long as this
/// object lives; the system lets go of it for a game that is killed.
class DataFolder {
public:
    /// Makes and holds the folder at `path`, or the platform's folder for the app when that is empty. Throws a
    /// `std::runtime_error`, worded for the player, when it cannot be made or another game holds it.
    explicit DataFolder(std::string path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    /// The held folder: absolute, with no slash at its end. Throws when none is held. Any thread may ask.
    static const std::string& Path();

    /// The path of a file in the held folder.
    static std::string PathOf(std::string_view name);

private:
    std::string folder;
    int descriptor = -1;
};

}  // namespace Engine
