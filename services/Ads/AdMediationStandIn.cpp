#include "services/Ads/AdMediationStandIn.h"

#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "services/Ads/HouseAd.h"

namespace Services {
namespace {

/// Seconds. Like a real network, it leaves the game a few frames between a request and its answer.
constexpr float Latency = 0.1f;

std::string CallName(std::string_view verb, AdFormat format) {
    return Engine::Text::Format("{0}{1}", verb, format);
}

void Notify(const auto& callback, const auto&... arguments) {
    if (callback) Engine::Guarded("ad mediation callback", [&] { callback(arguments...); });
}

}  // namespace

std::unique_ptr<AdMediation> AdMediation::MakeStandIn() {
    return std::make_unique<AdMediationStandIn>();
}

AdMediationStandIn::AdMediationStandIn() : StandIn("AdMediation") {
    DefaultScript().delay = Latency;
}

void AdMediationStandIn::SetSdkKey(std::string_view key) {
    Note("SetSdkKey", {{"hasKey", !key.empty()}});
}

void AdMediationStandIn::SetExtraParameter(std::string_view name, std::string_view value) {
    Note("SetExtraParameter", {{"name", name}, {"value", value}});
}

void AdMediationStandIn::Initialize(std::function<void()> ready) {
    Note("Initialize");
    Answer("Initialize", [ready = std::move(ready)](bool succeeded) {
        if (succeeded) Notify(ready);
    });
}

void AdMediationStandIn::SetCallbacks(AdFormat format, AdCallbacks formatCallbacks) {
    Note(CallName("ListenTo", format));
    callbacks[format] = std::move(formatCallbacks);
}

void AdMediationStandIn::SetAdExtraParameter(AdFormat format, const std::string& unit, std::string_view name,
                                             std::string_view value) {
    Note(CallName("Configure", format), {{"unit", unit}, {"name", name}, {"value", value}});
}

void AdMediationStandIn::Load(AdFormat format, const std::string& unit) {
    Note(CallName("Load", format), {{"unit", unit}});
    StartLoad({format, unit});
}

void AdMediationStandIn::StartLoad(const Slot& slot) {
    const auto view = views.find(slot);
    const Engine::Owner wantedBy = view != views.end() ? Engine::Owner(view->second) : Engine::Forever;
    Answer(CallName("Load", slot.first), [this, slot, wantedBy](bool succeeded) {
        if (!wantedBy.IsAlive()) return;
        const auto& [format, unit] = slot;
        if (!succeeded) return Notify(callbacks[format].loadFailed, AdInfo{.adUnitId = unit}, loadError);
        HouseAd::Load(format);
        loaded.insert(slot);
        Notify(callbacks[format].loaded, InfoOf(unit));
        if (const auto filled = views.find(slot); filled != views.end()) Refresh(slot, filled->second);
    });
}

void AdMediationStandIn::Show(AdFormat format, const std::string& unit, const std::string& placement) {
    const std::string call = CallName("Show", format);
    Note(call, {{"unit", unit}, {"placement", placement}});
    const bool wasLoaded = loaded.erase({format, unit}) > 0;
    Answer(call, [this, format, wasLoaded, info = InfoOf(unit, placement)](bool succeeded) {
        if (succeeded && wasLoaded && !fullScreenAd) return Present(format, info);
        Notify(callbacks[format].displayFailed, info, showError);
    });
}

void AdMediationStandIn::Present(AdFormat format, const AdInfo& info) {
    fullScreenAd = CreateAd(format, info);
    fullScreenAd->OnWatched.Subscribe(
        this, [this, format, info] { Notify(callbacks[format].rewardReceived, info, AdReward{"reward", 1}); });
    fullScreenAd->OnClosed.Subscribe(this, [this, format, info] { Notify(callbacks[format].hidden, info); });
    Notify(callbacks[format].displayed, info);
    Pay(format, info);
}

HouseAd& AdMediationStandIn::CreateAd(AdFormat format, const AdInfo& info) {
    HouseAd& ad = HouseAd::Create(format);
    ad.OnClicked.Subscribe(this, [this, format, info] { Notify(callbacks[format].clicked, info); });
    return ad;
}

void AdMediationStandIn::Pay(AdFormat format, const AdInfo& info) {
    OnImpression.Raise(format, info);
    Notify(callbacks[format].revenuePaid, info);
}

void AdMediationStandIn::CreateView(AdFormat format, const std::string& unit, AdViewPosition position) {
    Note(CallName("Create", format), {{"unit", unit}, {"position", Engine::EnumName(position)}});
    views[{format, unit}].position = position;
    StartLoad({format, unit});
}

void AdMediationStandIn::SetViewBackground(AdFormat format, const std::string& unit, Engine::Color color) {
    ChangeView("SetBackgroundOf", {format, unit}, [color](View& view) { view.background = color; });
}

void AdMediationStandIn::ShowView(AdFormat format, const std::string& unit) {
    ChangeView("Show", {format, unit}, [](View& view) { view.wanted = true; });
}

void AdMediationStandIn::HideView(AdFormat format, const std::string& unit) {
    ChangeView("Hide", {format, unit}, [](View& view) { view.wanted = false; });
}

void AdMediationStandIn::DestroyView(AdFormat format, const std::string& unit) {
    ChangeView("Destroy", {format, unit}, [](View& view) { view.wanted = false; });
    views.erase({format, unit});
    loaded.erase({format, unit});
}

void AdMediationStandIn::ChangeView(std::string_view verb, const Slot& slot, const std::function<void(View&)>& change) {
    Note(CallName(verb, slot.first), {{"unit", slot.second}});
    const auto view = views.find(slot);
    if (view == views.end()) return;
    change(view->second);
    Refresh(slot, view->second);
}

void AdMediationStandIn::Refresh(const Slot& slot, View& view) {
    if (!view.wanted || !loaded.contains(slot)) {
        if (view.ad) std::exchange(view.ad, nullptr)->Close();
        return;
    }
    const AdFormat format = slot.first;
    const AdInfo info = InfoOf(slot.second);
    if (!view.ad) view.ad = CreateAd(format, info);
    view.ad->SetPosition(view.position);
    view.ad->SetBackground(view.background);
    if (std::exchange(view.paid, true)) return;
    Answer(CallName("Pay", format), [this, format, info](bool succeeded) {
        if (succeeded) Pay(format, info);
    });
}

AdInfo AdMediationStandIn::InfoOf(const std::string& unit, const std::string& placement) const {
    return {.adUnitId = unit,
            .networkName = "House",
            .placement = placement,
            .networkPlacement = "house-placeholder",
            .waterfallName = "house-waterfall",
            .revenue = revenue};
}

}  // namespace Services
