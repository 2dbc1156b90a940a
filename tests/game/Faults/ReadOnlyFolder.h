#pragma once

#include <array>
#include <string>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Testing {

/// While it lives, no file in the folder can be made, renamed or removed. Root too is refused, on this thread and on
/// those that it starts, for it gives up its right to ignore permissions.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string path) : path(std::move(path)) {
        chmod(this->path.c_str(), 0500);
        syscall(SYS_capget, &header, before.data());
        Capabilities fewer = before;
        fewer[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header, fewer.data());
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() {
        syscall(SYS_capset, &header, before.data());
        chmod(path.c_str(), 0700);
    }

private:
    using Capabilities = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;

    std::string path;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    Capabilities before{};
};

}  // namespace Testing
