/*
 * Makes a uniquely named folder under the system's temporary path and deletes it with its contents
 * on destruction.
 */
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace Testing {

namespace Fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : path(Fs::canonical(Fs::temp_directory_path()) / "honeyrill-XXXXXX") {
    // `mkdtemp` writes the unique name over the X's in `path` itself.
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code `remove_all` reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    Fs::remove_all(path, ignored);
}

std::vector<std::string> TemporaryFolder::Names() const {
    std::vector<std::string> names;
    for (const Fs::directory_entry& entry : Fs::directory_iterator(path)) names.push_back(entry.path().filename());
    // The iterator's order is unspecified.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Testing
