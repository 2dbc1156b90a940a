#pragma once

#include <memory>
#include <string_view>

namespace Services {

/// One timed stretch of work.
class Trace {
public:
    virtual ~Trace() = default;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void PutAttribute(std::string_view key, std::string_view value) = 0;
};

/// The performance-trace service.
class Traces {
public:
    static std::unique_ptr<Traces> MakeStandIn();
    virtual ~Traces() = default;

    /// Throws when the service is not available.
    virtual std::unique_ptr<Trace> NewTrace(std::string_view name) = 0;
};

}  // namespace Services
