#pragma once

#include <map>

#include "engine/Core/Event.h"
#include "services/RemoteConfiguration/RemoteConfiguration.h"
#include "services/StandIn.h"

namespace Services {

/// Serves its `values`, and over them the members of `remote_config.json` in the data folder when there is one.
class RemoteConfigurationStandIn : public RemoteConfiguration, public StandIn {
public:
    static constexpr std::string_view FileName = "remote_config.json";

    std::map<std::string, std::string, std::less<>> values;

    RemoteConfigurationStandIn() : StandIn("RemoteConfiguration") {}

    void Start() override;
    bool IsStarted() const override { return started; }
    bool IsReady() const override { return ready; }
    void Fetch(std::function<void()> onUpdated) override;
    std::string Value(std::string_view key, std::string_view fallback) const override;

    /// Tells the listeners of new values, as the service may at any time.
    void Update();

private:
    void ReadFile();

    bool started = false;
    bool ready = false;
    Engine::Event<> updated;
};

}  // namespace Services
