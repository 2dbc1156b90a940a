#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/support/TemporaryFolder.h"

namespace Testing {

/// A child process, in this one's environment. It is ended with this object, and with this process.
class Process {
public:
    /// The path of one of the project's programs, which lie beside the tests.
    static std::string Built(const std::string& program);

    /// The first argument is the program: a path, or a name to look for.
    explicit Process(std::vector<std::string> arguments, const std::string& input = "");
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() { Stop(); }

    /// The exit status, or 128 plus the signal that ended it.
    int Wait();
    /// Asks it to end, and waits.
    int Stop();

    /// What it has written so far.
    std::string Output() const;
    std::string Errors() const;

private:
    TemporaryFolder files;
    int id = 0;
    std::optional<int> status;
};

}  // namespace Testing
