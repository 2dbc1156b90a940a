/*
 * Defines the live-operations service's events: custom, progression, ad and purchase. Custom
 * parameters and the progression value are passed as texts, so callers must format numbers
 * themselves, while a purchase amount stays a float.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Core/Enum.h"
#include "engine/Core/OrderedMap.h"

namespace Services {

/// The analytics side of the live-operations service, which also serves the remote configuration. It takes texts only.
class LiveAnalytics {
public:
    using Parameters = Engine::OrderedMap<std::string, std::string>;

    // These names differ from those of GameplayAnalytics, so a status has to be mapped between the
    // two services, not cast.
    enum class ProgressionStatus { Started, Completed, Failed };
    enum class AdType { Interstitial, Reward };

    static std::unique_ptr<LiveAnalytics> MakeStandIn();
    virtual ~LiveAnalytics() = default;

    virtual void SendCustomEvent(std::string_view name, const Parameters& parameters = {}) = 0;
    // An empty optional means no value; an empty text is still a value.
    virtual void SendProgressionEvent(ProgressionStatus status, std::string_view environment, std::string_view stage,
                                      const std::optional<std::string>& value) = 0;
    virtual void SendAdEvent(AdType type, std::string_view placement) = 0;
    virtual void SendPurchaseEvent(std::string_view store, std::string_view currency, float amount,
                                   std::string_view itemId, std::string_view category) = 0;
};

ENGINE_ENUM(LiveAnalytics::ProgressionStatus, Started, Completed, Failed)
ENGINE_ENUM(LiveAnalytics::AdType, Interstitial, Reward)

}  // namespace Services
