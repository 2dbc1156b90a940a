/*
 * Lets a developer fire ad requests from buttons and read the requests and their results in a text
 * log. A global reference keeps the panel to one at a time. The handlers for full-screen ads stop
 * when no ad is ready, so they log that instead of starting a wait.
 */
#include "framework/Ads/AdTestUI.h"

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/UI/Label.h"
#include "framework/Ads/AdManager.h"
#include "framework/Util/Repository/Resource.h"

namespace Quillbarn::Ads {
namespace {

using Engine::Text::Format;

constexpr float LoadTimeOut = 5;  // seconds

struct OpenPanel {
    Engine::Ref<AdTestUI> _it;
};

}  // namespace

ENGINE_COMPONENT(AdTestUI)

void AdTestUI::Create() {
    auto& panel = Engine::Global<OpenPanel>()._it;
    if (panel) return;
    const Engine::Ref<AdTestUI> original = Util::LoadResource<AdTestUI>("AdTestUI");
    if (!original) return Engine::Log::Error("[Quillbarn.AdTestUI.Create] The template AdTestUI is missing.");
    // Remembered so that the next Create finds this panel and returns.
    panel = Engine::Instantiate(*original);
}

void AdTestUI::AppendLog(std::string_view text) {
    _log->SetText(Format("{0}\n{1}", _log->Text(), text));
}

// The full-screen handlers stop on false. OnShowBanner ignores the result, since ShowBanner makes
// the same test itself.
bool AdTestUI::Announce(std::string_view request) {
    AppendLog(request);
    if (!AdManager::Enable()) AppendLog("AdManager is disabled");
    return AdManager::Enable();
}

// Holds a reference to the panel and not `this`, as the answer may come after OnClose. `request`
// is only a view, so callers pass constants that outlive the call. The deduced return type
// requires this definition to stand above its callers.
auto AdTestUI::Reporter(std::string_view request) {
    return [panel = Engine::Ref<AdTestUI>(this), request](auto result) {
        if (panel) panel->AppendLog(Format("{0}.onComplete : {1}", request, result));
    };
}

void AdTestUI::OnShowBanner() {
    Announce("AdManager.ShowBanner");
    AdManager::ShowBanner();
}

void AdTestUI::OnHideBanner() {
    AppendLog("AdManager.HideBanner");
    AdManager::HideBanner();
}

void AdTestUI::OnShowInterstitial() {
    constexpr std::string_view Request = "AdManager.ShowInterstitial";
    if (!Announce(Request)) return;
    if (!AdManager::IsInterstitialReady()) return AppendLog("Interstitial is not ready");
    AdManager::ShowInterstitial(Reporter(Request), "", true);
}

void AdTestUI::OnShowRewardVideo() {
    constexpr std::string_view Request = "AdManager.ShowRewardedVideo";
    if (!Announce(Request)) return;
    if (!AdManager::IsRewardedAdReady()) return AppendLog("RewardedVideo is not ready");
    AdManager::ShowRewardedVideo(Reporter(Request), "", true, LoadTimeOut);
}

void AdTestUI::OnClearLog() {
    _log->SetText("");
}

void AdTestUI::OnClose() {
    // Cleared by hand so that Create can open a new panel without depending on when the
    // destruction takes effect.
    Engine::Global<OpenPanel>()._it = nullptr;
    Object().Destroy();
}

}  // namespace Quillbarn::Ads
