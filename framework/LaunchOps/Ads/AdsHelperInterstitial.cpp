/*
 * Runs an interstitial attempt from the request to the caller's callback, with a timer as a
 * fail-safe. An attempt that needs no ad finishes at once. Otherwise _ShowInterstitial parks the
 * callback in the shared state, starts the timer, locks the resume ad and asks AdManager. The end
 * of the request and the time-out both take the callback out of that state, so whichever comes
 * second finds nothing to call.
 */
#include "engine/Assets/UnusedAssets.h"
#include "engine/Core/Event.h"
#include "engine/Core/Global.h"
#include "engine/Core/Random.h"
#include "engine/Core/Text.h"
#include "engine/Core/Waits.h"
#include "framework/Ads/AdManager.h"
#include "framework/Core/AnalyticsV2/AnalyticsSender.h"
#include "framework/Core/User.h"
#include "framework/LaunchOps/Ads/AdsHelper.h"
#include "framework/LaunchOps/Ads/AdsHelperPaused.h"
#include "framework/LaunchOps/Ads/FullScreenCalls.h"
#include "framework/LaunchOps/Util/StringExtension.h"
#include "framework/Statics/Model/RemoteConfig.h"
#include "framework/Util/LogPrinter/LogClassPrinter.h"

namespace Quillbarn::LaunchOps::Ads::AdsHelper::Interstitial {
namespace {

using Engine::Text::Format;
using Quillbarn::Ads::AdManager;

constexpr std::string_view KEY_IS_SKIPPED_CHEAT = "ah_is_sk";
constexpr std::string_view PacedRequest = "AdManager.ShowInterstitialByCondition";
constexpr float FailSafeSeconds = 30;

struct Calls {
    std::function<void()> doneCallback;
    Engine::RoutineHandle coTimeOut;
    Quillbarn::Util::LogClassPrinter logPrinter{"AdsHelper.Interstitial", "ff6347"};
    float interval = 0;
    Engine::Event<> onSuccessIS;
    Engine::RoutineGroup failSafes;
};

Calls& State() {
    return Engine::Global<Calls>();
}

const auto& Printer(std::string_view function) {
    return State().logPrinter.GetFuncPrinter(function);
}

// The caller hears before the listeners do. An empty callback is normal here: it is what a request
// that ends after its time-out passes in.
void Finish(const std::function<void()>& doneCallback) {
    if (doneCallback) doneCallback();
    State().onSuccessIS.Raise();
}

/// The caller goes on without the ad's end. The lock stays, because the ad may still be on screen.
Engine::Routine Co_TimeOut() {
    Printer("Co_TimeOut").Begin();
    co_await Engine::Seconds(FailSafeSeconds);
    // Cleared before Finish, because the callback may start another attempt, whose new handle
    // would otherwise be wiped.
    State().coTimeOut = {};
    // The exchange empties the slot before the callback runs, so a Show made inside it can store
    // its own callback.
    Finish(std::exchange(State().doneCallback, nullptr));
    Printer("Co_TimeOut").End();
}

void OnRequestEnded(const std::string& placement) {
    const auto& printer = Printer("_ShowInterstitial");
    printer.Callback(PacedRequest);
    // After a time-out the timer is no longer running, and there is nothing to stop.
    if (State().coTimeOut.IsRunning()) {
        printer.Proc("Cancel Co_TimeOut coroutine.");
        State().coTimeOut.Stop();
    }
    printer.End("placement: " + placement);
    // Released before the callback runs. In the other order, an attempt started by the callback
    // would set the lock and then lose it here.
    Paused::SetLock(Paused::ELockPlacement::AdsInterstitial, false);
    Finish(std::exchange(State().doneCallback, nullptr));
}

// NOLINTNEXTLINE(bugprone-reserved-identifier): its log lines carry this name
void _ShowInterstitial(const std::string& placement, std::function<void()> doneCallback) {
    const auto& printer = Printer("_ShowInterstitial");
    printer.Begin("placement: " + placement);
    // This path returns before the analytics prompt, the timer and the lock, so it leaves nothing
    // to undo.
    if (HasNoAds() || IsOnSkippedCheat()) {
        printer.Stop((HasNoAds() ? "Has No ads. placement: " : "Is on skipped cheat. placement: ") + placement);
        return Finish(doneCallback);
    }

    Engine::ReleaseUnusedAssets();
    Core::AnalyticsV2::AnalyticsSender::AdsInterstitialEvent().Prompt(placement);
    // Callback, timer and lock must be in place before the request. If the answer came inside the
    // call and they were set afterwards, the callback would be missed and the lock would stay on.
    State().doneCallback = std::move(doneCallback);
    State().coTimeOut = State().failSafes.Start(Co_TimeOut());
    Paused::SetLock(Paused::ELockPlacement::AdsInterstitial, true);
    printer.Call(PacedRequest);
    AdManager::ShowInterstitialByCondition([placement] { OnRequestEnded(placement); }, placement);
}

}  // namespace

void Show(EInterstitialPlacement placement, Engine::Owner owner, std::function<void()> doneCallback) {
    const std::string details = Format("placement: {0}", placement);
    Printer("Show").Begin(details);
    _ShowInterstitial(Engine::Text::Of(placement), WhileAlive(owner, std::move(doneCallback)));
    Printer("Show").End(details);
}

void ShowWithProb(EInterstitialPlacement placement, const std::string& probKey, Engine::Owner owner,
                  std::function<void()> doneCallback) {
    const auto& printer = Printer("ShowWithProb");
    const std::string details = Format("placement: {0},  probKey: {1}", placement, probKey);
    printer.Begin(details);
    const int prob = Util::StringExtension::RemoteConfigToInt(probKey);
    const int rand = Engine::Random().Between(1, 99);
    printer.Proc(Format("prob: {0},  rand: {1}", prob, rand));
    // The chance is compared with a roll that starts at 1. With prob 30, a roll of 30 goes on to
    // the ad and 31 does not; prob 0 loses to each roll, and 99 or more passes each one. A lost
    // roll still finishes the attempt, so the caller goes on and the listeners are raised.
    if (prob < rand) {
        printer.Stop("prob < rand");
        return Finish(WhileAlive(owner, std::move(doneCallback)));
    }
    _ShowInterstitial(Engine::Text::Of(placement), WhileAlive(owner, std::move(doneCallback)));
    printer.End(details);
}

// Only reports, and requests nothing. The first interstitial need not wait for the cool-down, but
// it must be loaded like the others.
bool IsAdReady() {
    const bool isReady = AdManager::IsInterstitialReady();
    const bool isIntervalOver = AdManager::IsIntervalOver();
    const bool isFirstIS = AdManager::IsFirstInterstitial();
    Printer("IsAdReady")
        .Log(Format("isReady: {0},  isIntervalOver: {1},  isFirstIS: {2}", isReady, isIntervalOver, isFirstIS));
    return isReady && (isIntervalOver || isFirstIS);
}

float Interval() {
    float& interval = State().interval;
    // Zero or less means not read yet, so the remote value is asked for again on each call until
    // it is positive. From then on the cached value is returned, and a later change of the
    // configuration is not seen.
    if (interval <= 0) interval = Util::StringExtension::RemoteConfigToFloat(Statics::RemoteConfig::IS_INTERVAL);
    return interval;
}

bool HasNoAds() {
    return Core::User::NoAds();
}

void SetHasNoAds(bool noAds) {
    Core::User::SetNoAds(noAds);
}

bool IsOnSkippedCheat() {
    return IsCheatOn(KEY_IS_SKIPPED_CHEAT);
}

// The value is stored in any build, but IsCheatOn heeds it only in a development build.
void SetIsOnSkippedCheat(bool on) {
    Engine::Prefs::SetInt(KEY_IS_SKIPPED_CHEAT, on ? 1 : 0);
}

void AddListner(Engine::Owner owner, std::function<void()> listener) {
    State().onSuccessIS.Subscribe(owner, std::move(listener));
}

void RemoveListner(Engine::Owner owner) {
    State().onSuccessIS.Unsubscribe(owner);
}

}  // namespace Quillbarn::LaunchOps::Ads::AdsHelper::Interstitial
