/*
 * Finds or makes the data folder, locks it against other running games and gives out paths inside
 * it. The constructor publishes the object through a static pointer, so Path and PathOf work only
 * while a DataFolder is alive.
 */
#include "engine/Platform/DataFolder.h"

#include <cerrno>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/Core/Files.h"

namespace Engine {
namespace {

const DataFolder* held = nullptr;

std::string PlatformFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("Quillbarn", "Honeyrill"), SDL_free);
    if (!path) throw std::runtime_error(std::string("Cannot make a data folder: ") + SDL_GetError());
    return path.get();
}

}  // namespace

DataFolder::DataFolder(std::string path) {
    if (path.empty()) path = PlatformFolder();
    Files::MakeFolderOrThrow(path);
    // The folder has to exist by now, as canonical throws for a missing path. An absolute path
    // stays right if the working directory changes.
    folder = std::filesystem::canonical(path).string();

    // The lock is on the folder itself: it needs no write access and leaves no file behind.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "Cannot open the folder " + folder);
    // A file system that has no locks is no reason to refuse to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when a constructor throws, so the descriptor is closed by
        // hand.
        close(descriptor);
        throw std::runtime_error("Another game is already running on the data folder " + folder +
                                 ". Close it first, or name another folder with --data-dir.");
    }
    held = this;
}

DataFolder::~DataFolder() {
    // An object made later may have taken over the pointer, which is then not this one's to clear.
    // Closing the descriptor releases the lock.
    if (held == this) held = nullptr;
    close(descriptor);
}

const std::string& DataFolder::Path() {
    if (!held) throw std::logic_error("No data folder is held");
    return held->folder;
}

std::string DataFolder::PathOf(std::string_view name) {
    std::string path;
    path.reserve(Path().size() + 1 + name.size());
    path.append(Path()).append("/").append(name);
    return path;
}

}  // namespace Engine
