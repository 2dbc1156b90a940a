#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// A new, empty folder that is removed with all it holds when this object ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path; }
    std::string PathOf(std::string_view name) const { return (path + '/').append(name); }
    /// What lies directly in it, sorted.
    std::vector<std::string> Names() const;

private:
    std::string path;
};

}  // namespace Testing
