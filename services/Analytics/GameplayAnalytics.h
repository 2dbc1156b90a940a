/*
 * Defines the calls and value types through which a game reports progress, resources, purchases
 * and ads. Most calls send one self-contained event; the timers instead hold state by name between
 * StartTimer and StopTimer, and SubscribeToImpressions sets up reports that follow without further
 * calls. Optional values tell "not given" apart from zero.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Enum.h"

namespace Services {

// A forward declaration is enough, since the class is only taken by reference here.
class AdMediation;

/// The analytics service that speaks in a game's terms: progression, resources, purchases, ads and design events.
class GameplayAnalytics {
public:
    enum class ProgressionStatus { Start, Complete, Fail };
    enum class ResourceFlow { Source, Sink };
    enum class AdType { Banner, Interstitial, RewardedVideo };
    enum class AdAction { Loaded, Show, Clicked, RewardReceived, FailedShow };
    enum class AdErrorKind { Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache };

    struct AdEvent {
        AdAction action;
        AdType type;
        std::string sdkName;
        std::string placement;
        // The empty defaults let a caller leave out the error and the time when an event has
        // neither.
        std::optional<AdErrorKind> error = {};
        std::optional<std::int64_t> milliseconds = {};
    };

    static std::unique_ptr<GameplayAnalytics> MakeStandIn();
    virtual ~GameplayAnalytics() = default;

    virtual void SetReportsBuildNumber(bool on) = 0;
    virtual void Initialize() = 0;
    /// From now on the service hears of every paid impression by itself.
    virtual void SubscribeToImpressions(AdMediation& mediation) = 0;
    virtual void SetFirstCustomDimension(std::string_view value) = 0;

    virtual void SendDesignEvent(std::string_view name, std::optional<float> value = {}) = 0;
    // The parts run from the outermost to the innermost, and an empty score means that none was
    // given, not a score of 0.
    virtual void SendProgressionEvent(ProgressionStatus status, const std::vector<std::string>& parts,
                                      std::optional<int> score) = 0;
    virtual void SendResourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                                   std::string_view itemType, std::string_view itemId) = 0;
    // The price is a whole number of cents: 4.99 is passed as 499.
    virtual void SendBusinessEvent(std::string_view currency, int cents, std::string_view itemType,
                                   std::string_view itemId, std::string_view cartType) = 0;
    virtual void SendAdEvent(const AdEvent& event) = 0;

    virtual void StartTimer(std::string_view name) = 0;
    // Pausing keeps the time gathered so far, and resuming adds to it. Neither creates a timer
    // under an unknown name.
    virtual void PauseTimer(std::string_view name) = 0;
    virtual void ResumeTimer(std::string_view name) = 0;
    /// The milliseconds that the timer ran; 0 for one that was never started.
    virtual std::int64_t StopTimer(std::string_view name) = 0;
};

// Gives the enums the names that EnumName returns. A new enumerator belongs in its list here too.
ENGINE_ENUM(GameplayAnalytics::ProgressionStatus, Start, Complete, Fail)
ENGINE_ENUM(GameplayAnalytics::ResourceFlow, Source, Sink)
ENGINE_ENUM(GameplayAnalytics::AdType, Banner, Interstitial, RewardedVideo)
ENGINE_ENUM(GameplayAnalytics::AdAction, Loaded, Show, Clicked, RewardReceived, FailedShow)
ENGINE_ENUM(GameplayAnalytics::AdErrorKind, Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache)

}  // namespace Services
