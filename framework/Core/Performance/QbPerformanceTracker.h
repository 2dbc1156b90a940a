#pragma once

#include <memory>
#include <string_view>

namespace Services {
class Trace;
}

/// Times named stretches of work with the trace service. Trouble only ever logs a warning. Once the main thread has
/// started a trace, any thread may call.
class QbPerformanceTracker {
public:
    static void StartTrace(std::string_view traceName);
    /// Stops the trace and forgets its name.
    static void StopTrace(std::string_view traceName);
    static void PutAttribute(std::string_view traceName, std::string_view key, std::string_view value);

    explicit QbPerformanceTracker(std::string_view traceName);
    ~QbPerformanceTracker();

private:
    std::unique_ptr<Services::Trace> myTrace;  ///< Empty where the service is not available.
};
