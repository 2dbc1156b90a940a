/*
 * Reads and writes whole files through POSIX calls. A write fills a temporary file beside the
 * target, syncs it, renames it over the target and then syncs the folder, in that order, so the
 * target's name never leads to a half-written file. Errors travel as errno codes until `Fail`
 * throws them, and the forms returning bool run the throwing ones through `LogFailure`.
 */
#include "engine/Core/Files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Core/Log.h"

namespace Engine::Files {
namespace {

/// An open file descriptor, or the failure to open one.
class Descriptor {
public:
    // O_CLOEXEC keeps the descriptor from passing to programs that the process starts.
    Descriptor(const std::string& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(number);
    }

    bool IsOpen() const { return number >= 0; }
    int Number() const { return number; }

private:
    int number;
};

[[noreturn]] void Fail(int code, const char* verb, const std::string& path) {
    throw std::system_error(code, std::generic_category(), std::string("Cannot ") + verb + " " + path);
}

/// Devices and pipes are refused: reading one may never end, and renaming over one would destroy it.
void RefuseSpecial(const char* verb, const std::string& path) {
    struct stat status{};
    // A path that cannot be examined passes: a write may be about to create it, and otherwise the
    // open that follows reports the reason.
    if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        Fail(S_ISDIR(status.st_mode) ? EISDIR : EINVAL, verb, path);
    }
}

/// A file has one temporary name, so that killed runs cannot litter its folder; its writers therefore take turns.
std::mutex& WriterLock(const std::string& path) {
    static std::array<std::mutex, 32> locks;
    // Paths share 32 locks by hash, so unrelated files may at times wait for each other.
    return locks[std::hash<std::string>{}(path) % locks.size()];
}

/// Returns 0, or the error's code.
int WriteAndSync(const std::string& path, std::string_view bytes) {
    // Clears what a killed run left behind, since O_EXCL refuses a name that exists.
    unlink(path.c_str());
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.IsOpen()) return errno;
    while (!bytes.empty()) {
        // A write may take only a part: if 4096 of 10000 bytes go out, the loop continues with the
        // other 5904. An interrupted call is simply repeated.
        const ssize_t count = write(file.Number(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return errno;
        if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    // Without this sync, the rename could reach the disk before the bytes do. The code is fixed
    // before the descriptor closes, so closing cannot change it.
    return fsync(file.Number()) == 0 ? 0 : errno;
}

/// Makes a rename durable. Not every file system can, and the file is whole either way.
void SyncFolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // The slash is kept, so "/a" gives "/" and not an empty path; a bare name gives the current
    // folder.
    const Descriptor folder(slash == std::string::npos ? "." : path.substr(0, slash + 1), O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen()) fsync(folder.Number());
}

bool LogFailure(const auto& operation) {
    try {
        operation();
        return true;
    } catch (const std::system_error& error) {
        Log::Error(error.what());
        return false;
    }
}

}  // namespace

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Read(const std::string& path) {
    // Spares a throw for a missing file. One that vanishes after this check still ends as nothing,
    // through the catch.
    if (!Exists(path)) return std::nullopt;
    try {
        return ReadOrThrow(path);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

std::string ReadOrThrow(const std::string& path) {
    RefuseSpecial("read", path);
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen()) Fail(errno, "read", path);
    std::string bytes;
    std::array<char, 16384> block;
    // Zero marks the end of the file. A negative count enters the loop, where an interruption
    // leads to another try and other errors throw.
    while (const ssize_t count = read(file.Number(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) Fail(errno, "read", path);
        if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

bool Write(const std::string& path, std::string_view bytes) {
    return LogFailure([&] { WriteOrThrow(path, bytes); });
}

void WriteOrThrow(const std::string& path, std::string_view bytes) {
    RefuseSpecial("write", path);
    const std::string temporary = path + ".tmp";
    // Must come before `WriteAndSync`, which deletes whatever has the temporary name, even a file
    // that another thread is still filling.
    const std::lock_guard lock(WriterLock(path));
    int code = WriteAndSync(temporary, bytes);
    if (code == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) code = errno;
    // The old file is still untouched here. `code` was saved earlier because `unlink` may
    // overwrite errno.
    if (code != 0) {
        unlink(temporary.c_str());
        Fail(code, "write", path);
    }
    SyncFolderOf(path);
}

void DeleteOrThrow(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail(errno, "delete", path);
}

bool MakeFolder(const std::string& path) {
    return LogFailure([&] { MakeFolderOrThrow(path); });
}

void MakeFolderOrThrow(const std::string& path) {
    std::error_code error;
    // The result is ignored, as false without an error only means that the folder was there
    // already.
    std::filesystem::create_directories(path, error);
    if (error) Fail(error.value(), "make the folder", path);
}

}  // namespace Engine::Files
