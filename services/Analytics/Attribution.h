#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Services {

/// The attribution service: it tells which campaign brought the player, and counts events by token.
class Attribution {
public:
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Info, Error };

    /// Where the installation came from.
    struct Source {
        std::string id;  ///< The service's own id of this device.
        std::optional<std::string> network;
        std::string campaign;
    };

    struct Config {
        std::string appToken;
        Environment environment = Environment::Production;
        LogLevel logLevel = LogLevel::Error;
        bool sendInBackground = false;
        std::optional<std::array<std::int64_t, 5>> appSecret;  ///< The secret's id, then its four values.
        std::function<void(const Source&)> onAttributionChanged;
    };

    struct Money {
        double amount = 0;
        std::string currency;
    };

    struct Event {
        std::string token;
        std::optional<Money> revenue;
        std::vector<std::pair<std::string, std::string>> callbackParameters;
    };

    struct AdRevenue {
        std::string source;
        Money revenue;
        std::string network;
        std::string unit;
        std::string placement;
    };

    static std::unique_ptr<Attribution> MakeStandIn();
    virtual ~Attribution() = default;

    virtual void Start(Config config) = 0;
    /// Answers with an empty id when the device gives none.
    virtual void RequestAdvertisingId(std::function<void(const std::string&)> answer) = 0;
    virtual void TrackEvent(const Event& event) = 0;
    virtual void TrackAdRevenue(const AdRevenue& report) = 0;
};

}  // namespace Services
