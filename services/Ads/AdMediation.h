#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Core/Color.h"
#include "engine/Core/Enum.h"
#include "engine/Core/Event.h"

namespace Services {

/// Interstitials and rewarded videos cover the screen; banners and medium rectangles are views over the game.
enum class AdFormat { Interstitial, Rewarded, Banner, Rectangle };
ENGINE_ENUM(AdFormat, Interstitial, Rewarded, Banner, Rectangle)

enum class AdViewPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight };
ENGINE_ENUM(AdViewPosition, TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight)

struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string placement;
    std::string networkPlacement;
    std::optional<std::string> waterfallName;
    double revenue = 0;  ///< US dollars.
};

struct AdError {
    int code = 0;
    std::string name;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

/// What can happen to the ads of one format. Any may be left empty; all are called on the main thread.
struct AdCallbacks {
    using Notice = std::function<void(const AdInfo&)>;
    using Failure = std::function<void(const AdInfo&, const AdError&)>;

    Notice loaded = {};
    Failure loadFailed = {};  ///< Of the ad only the unit id is known.
    Notice displayed = {};
    Failure displayFailed = {};
    Notice clicked = {};
    Notice revenuePaid = {};
    std::function<void(const AdInfo&, const AdReward&)> rewardReceived = {};
    Notice hidden = {};
    Notice expanded = {};
    Notice collapsed = {};
};

/// The ad-mediation service. An ad is named by its format and the id of its ad unit.
class AdMediation {
public:
    /// Raised for every paid impression, whatever its format.
    Engine::Event<AdFormat, AdInfo> OnImpression;

    static std::unique_ptr<AdMediation> MakeStandIn();
    virtual ~AdMediation() = default;

    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void SetExtraParameter(std::string_view name, std::string_view value) = 0;
    virtual void Initialize(std::function<void()> ready) = 0;
    virtual void SetUserConsent(bool granted) = 0;
    virtual void SetDoNotSell(bool on) = 0;
    virtual void SetVerboseLogging(bool on) = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void SetCallbacks(AdFormat format, AdCallbacks callbacks) = 0;
    virtual void SetAdExtraParameter(AdFormat format, const std::string& unit, std::string_view name,
                                     std::string_view value) = 0;
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsLoaded(AdFormat format, const std::string& unit) const = 0;
    /// Shows a loaded full-screen ad, which is then used up.
    virtual void Show(AdFormat format, const std::string& unit, const std::string& placement) = 0;

    /// Makes a hidden view and starts loading it.
    virtual void CreateView(AdFormat format, const std::string& unit, AdViewPosition position) = 0;
    virtual void SetViewBackground(AdFormat format, const std::string& unit, Engine::Color color) = 0;
    virtual void ShowView(AdFormat format, const std::string& unit) = 0;
    virtual void HideView(AdFormat format, const std::string& unit) = 0;
    virtual void DestroyView(AdFormat format, const std::string& unit) = 0;
};

}  // namespace Services
