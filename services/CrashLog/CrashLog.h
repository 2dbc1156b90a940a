#pragma once

#include <memory>
#include <string_view>

namespace Services {

/// The crash-reporting log: lines that go along with the report of a later crash.
class CrashLog {
public:
    static std::unique_ptr<CrashLog> MakeStandIn();
    virtual ~CrashLog() = default;

    virtual void Append(std::string_view line) = 0;
};

}  // namespace Services
