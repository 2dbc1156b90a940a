/*
 * Turns each static ad request into a call on the one network adapter, as long as a manager
 * exists. The manager, the adapter, the banner flag and two hand-offs sit in one shared state. A
 * show request leaves its callback in a hand-off, and OnFrame later passes the adapter's answer on
 * to it. Init has to come first, because without a manager Network() is null and a show request
 * with a callback is answered with a failure on the spot.
 */
#include "framework/Ads/AdManager.h"

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Platform/Application.h"
#include "engine/Scene/Object.h"
#include "framework/Ads/Adopter/ApplovinAdapter.h"
#include "framework/Ads/HandOff.h"
#include "framework/BuildTools/BuildSetting.h"
#include "services/Ads/HeaderBidding.h"
#include "services/Service.h"

namespace Quillbarn::Ads {
namespace {

namespace Log = Engine::Log;
using Engine::Text::Format;

constexpr float InterstitialTimeOut = 5;  // seconds

// The adapter is owned here and not by the component, so it can outlast the manager object. That
// is why Network() looks at `singleton` before it gives the adapter out.
struct ManagerState {
    Engine::Ref<AdManager> singleton;
    HandOff<AdManager::Code> rewarded;
    HandOff<bool> interstitial;
    std::unique_ptr<Adapter::IAdapter> _adapter;
    bool enablePauseAd = false;
    bool isVisibleBanner = false;
};

ManagerState& State() {
    return Engine::Global<ManagerState>();
}

/// Null while there is no manager.
Adapter::IAdapter* Network() {
    return State().singleton ? State()._adapter.get() : nullptr;
}

// The code passed in serves the log lines only. PassOn delivers the answer that the hand-off
// itself recorded.
void InvokeCallback_ShowRewardedVideo(AdManager::Code code) {
    Log::Info(Format("[Quillbarn.Admanager.InvokeCallback_ShowRewardedVideo] BEGIN | code: {0}", code));
    Engine::Guarded("rewarded video callback", [] { State().rewarded.PassOn(); });
    Log::Info(Format("[Quillbarn.Admanager.InvokeCallback_ShowRewardedVideo] PROC | code: {0},  proc 3", code));
}

}  // namespace

ENGINE_COMPONENT(AdManager)

void AdManager::Init(const std::function<void()>& doneCallback) {
    Init(std::make_unique<Adapter::ApplovinAdapter>(), doneCallback);
}

// A repeated call keeps the adapter already in use and drops the one passed in, but still runs
// `doneCallback`.
void AdManager::Init(std::unique_ptr<Adapter::IAdapter> adapter, const std::function<void()>& doneCallback) {
    Log::Info("[Quillbarn.Admanager.Init] Begin");
    if (State().singleton) {
        Log::Info("[Quillbarn.Admanager.Init] Stop. already inited");
    } else {
        Create(std::move(adapter));
    }
    if (doneCallback) doneCallback();
}

// Needs a non-null adapter, since Network() is dereferenced here without a test.
void AdManager::Create(std::unique_ptr<Adapter::IAdapter> adapter) {
    Log::Info("[Quillbarn.Admanager._Init] Begin.");
    Engine::Object& object = Engine::Object::Create("AdManager");
    object.SetKept(true);
    // Must be set before the first use of Network() below, which returns null while `singleton` is
    // empty.
    State().singleton = object.AddComponent<AdManager>();
    State()._adapter = std::move(adapter);
    Log::Info(Format("[Quillbarn.Admanager._Init] adapter: {0}", Network()->Name()));

    // The identifier is appended as the first query parameter, so the configured page URL must not
    // carry a query of its own.
    Services::Get<Services::HeaderBidding>().SetStoreUrl(BuildTools::BuildSetting::STORE_PAGE_URL() +
                                                         "?id=" + std::string(Engine::Application::Identifier()));
    Network()->Init();
    Log::Info("[Quillbarn.Admanager._Init] End.");
}

// True as soon as the manager and its adapter exist, which says nothing about whether the network
// has finished starting.
bool AdManager::Enable() {
    return Network() != nullptr;
}

bool AdManager::EnablePauseAd() {
    return State().enablePauseAd;
}

void AdManager::SetEnablePauseAd(bool on) {
    State().enablePauseAd = on;
}

// A second manager removes its whole object, and the registered one stays in charge of the shared
// state.
void AdManager::OnCreate() {
    if (State().singleton && State().singleton != this) Object().Destroy();
}

// Rewarded answers are looked up first so that their code can be logged; the interstitial hand-off
// is simply asked to pass on in every frame.
void AdManager::OnFrame() {
    if (const auto code = State().rewarded.Recorded()) InvokeCallback_ShowRewardedVideo(*code);
    State().interstitial.PassOn();
}

void AdManager::OnPause(bool paused) {
    if (Enable()) Network()->OnApplicationPause(paused);
}

// Without a manager the callback runs with FAIL inside this call, not from OnFrame, so a caller
// must be ready for it before the call returns.
void AdManager::ShowRewardedVideo(RewardedCallback callback, const std::string& placement, bool waitUntilLoaded,
                                  float timeOut) {
    Log::Info("[Quillbarn.Admanager.ShowRewardedVideo] BEGIN | placement: " + placement);
    if (!Enable()) {
        Log::Info("[Quillbarn.Admanager.ShowRewardedVideo] STOP | placement: " + placement + ", error singleton");
        if (callback) callback(Code::FAIL);
        return;
    }
    Network()->ShowRewardedVideo(State().rewarded.Expect(std::move(callback)), placement, waitUntilLoaded, timeOut);
    Log::Info("[Quillbarn.Admanager.ShowRewardedVideo] END | placement: " + placement);
}

bool AdManager::IsRewardedAdReady() {
    return Enable() && Network()->IsRewardedVideoReady();
}

// Refused like a rewarded request: without a manager the callback gets false before this returns.
void AdManager::ShowInterstitial(InterstitialCallback callback, const std::string& interstitialPlacement,
                                 bool waitUntilLoaded) {
    if (!Enable()) {
        if (callback) callback(false);
        return;
    }
    Network()->ShowInterstitial(State().interstitial.Expect(std::move(callback)), interstitialPlacement,
                                waitUntilLoaded, InterstitialTimeOut);
}

bool AdManager::IsInterstitialReady() {
    return Enable() && Network()->IsInterstitialReady();
}

void AdManager::LoadInterstitial() {
    if (Enable()) Network()->LoadInterstitial();
}

void AdManager::CancelInterstitial() {
    if (Enable()) Network()->CancelInterstitial();
}

void AdManager::HideInterstitial() {
    if (Enable()) Network()->HideInterstitial();
}

void AdManager::LoadBanner(BannerPosiiton position) {
    if (Enable()) Network()->LoadBanner(position);
}

void AdManager::ShowBanner() {
    Log::Info("[QB.AdManager.ShowBanner] BEGIN");
    if (!Enable() || IsVisibleBanner()) {
        Log::Info(
            Format("[QB.AdManager.ShowBanner] STOP | enable: {0},  IsVisibleBanner: {1}", Enable(), IsVisibleBanner()));
        return;
    }
    // Records the wish before the adapter acts, so a second ShowBanner stops above until
    // HideBanner clears the flag.
    State().isVisibleBanner = true;
    Network()->ShowBanner();
    Log::Info("[QB.AdManager.ShowBanner] END");
}

void AdManager::HideBanner() {
    Log::Info("[QB.AdManager.HideBanner] BEGIN");
    if (!IsVisibleBanner()) return Log::Info("[QB.AdManager.HideBanner] STOP | false == IsVisibleBanner");
    // Cleared before the test for a manager, so the flag does not stay set when the manager is
    // gone.
    State().isVisibleBanner = false;
    if (Enable()) Network()->HideBanner();
    Log::Info("[QB.AdManager.HideBanner] END");
}

bool AdManager::IsVisibleBanner() {
    return State().isVisibleBanner;
}

bool AdManager::IsMRECReady() {
    return Enable() && Network()->IsMRECReady();
}

void AdManager::ShowMREC() {
    if (Enable()) Network()->ShowMREC();
}

void AdManager::HideMREC() {
    if (Enable()) Network()->HideMREC();
}

}  // namespace Quillbarn::Ads
