#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Services {

/// The remote-configuration side of the live-operations service: texts by key that the studio changes after release.
class RemoteConfiguration {
public:
    static std::unique_ptr<RemoteConfiguration> MakeStandIn();
    virtual ~RemoteConfiguration() = default;

    virtual void Start() = 0;

    /// Whether `Start` was called, and whether the service has finished starting.
    virtual bool IsStarted() const = 0;
    virtual bool IsReady() const = 0;

    /// Asks for fresh values. The listener stays, and is called on the main thread each time that values arrive.
    virtual void Fetch(std::function<void()> onUpdated) = 0;

    virtual std::string Value(std::string_view key, std::string_view fallback) const = 0;
};

}  // namespace Services
