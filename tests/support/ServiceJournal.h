#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// Reads the data folder's service journal, each call as a short line with bare values:
/// "EventAnalytics.LogEvent name=level_start parameters={stage_id=stage_003}".
class ServiceJournal {
public:
    /// The calls since the last `Take`: all of them, or those whose line contains any of the texts.
    std::vector<std::string> Take(std::initializer_list<std::string_view> containing = {});

private:
    std::size_t bytesTaken = 0;
};

}  // namespace Testing
