#pragma once

#include <map>
#include <set>
#include <utility>

#include "services/Ads/AdMediation.h"
#include "services/StandIn.h"

namespace Services {

class HouseAd;

/// Fills every request with a house ad that really appears on screen. A call that concerns one format goes by both
/// names in the journal and in scripts: "LoadRewarded", "ShowInterstitial". A view's first load is scripted so too.
/// `IsLoaded` is asked in every frame of a wait, and is not journalled.
class AdMediationStandIn : public AdMediation, public StandIn {
public:
    AdError loadError{509, "NoFill", "No network had an ad."};
    AdError showError{508, "InternalError", "The ad could not be displayed."};
    double revenue = 0.0125;  ///< Of an impression.

    AdMediationStandIn();

    void SetSdkKey(std::string_view key) override;
    void SetExtraParameter(std::string_view name, std::string_view value) override;
    void Initialize(std::function<void()> ready) override;
    void SetUserConsent(bool granted) override { Note("SetUserConsent", {{"granted", granted}}); }
    void SetDoNotSell(bool on) override { Note("SetDoNotSell", {{"on", on}}); }
    void SetVerboseLogging(bool on) override { Note("SetVerboseLogging", {{"on", on}}); }
    void ShowMediationDebugger() override { Note("ShowMediationDebugger"); }

    void SetCallbacks(AdFormat format, AdCallbacks formatCallbacks) override;
    void SetAdExtraParameter(AdFormat format, const std::string& unit, std::string_view name,
                             std::string_view value) override;
    void Load(AdFormat format, const std::string& unit) override;
    bool IsLoaded(AdFormat format, const std::string& unit) const override { return loaded.contains({format, unit}); }
    void Show(AdFormat format, const std::string& unit, const std::string& placement) override;

    void CreateView(AdFormat format, const std::string& unit, AdViewPosition position) override;
    void SetViewBackground(AdFormat format, const std::string& unit, Engine::Color color) override;
    void ShowView(AdFormat format, const std::string& unit) override;
    void HideView(AdFormat format, const std::string& unit) override;
    void DestroyView(AdFormat format, const std::string& unit) override;

private:
    using Slot = std::pair<AdFormat, std::string>;

    /// Its ad is on screen while it is both loaded and wanted, and pays the first time.
    struct View : Engine::Tracked {
        AdViewPosition position = AdViewPosition::BottomCenter;
        Engine::Color background = Engine::Colors::Clear;
        bool wanted = false;
        bool paid = false;
        Engine::Ref<HouseAd> ad;
    };

    void StartLoad(const Slot& slot);
    void Present(AdFormat format, const AdInfo& info);
    HouseAd& CreateAd(AdFormat format, const AdInfo& info);
    /// Journals the call, applies the change if the view exists, and brings the screen up to date.
    void ChangeView(std::string_view verb, const Slot& slot, const std::function<void(View&)>& change);
    void Refresh(const Slot& slot, View& view);
    void Pay(AdFormat format, const AdInfo& info);
    AdInfo InfoOf(const std::string& unit, const std::string& placement = {}) const;

    std::map<AdFormat, AdCallbacks> callbacks;
    std::set<Slot> loaded;
    std::map<Slot, View> views;
    Engine::Ref<HouseAd> fullScreenAd;
};

}  // namespace Services
