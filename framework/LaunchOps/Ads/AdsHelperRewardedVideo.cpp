/*
 * Runs a rewarded video from the request to the caller's answer. Show and ShowWithExt both go
 * through ShowAs to _ShowRewardedVideo, which locks the resume ad and hands AdManager the
 * OnRequestEnded handler with the placement and callback bound to it. That handler clears the
 * shared state, reports the result and answers the caller. Listeners are raised for an earned
 * reward or for the development switch, which rewards without a request.
 */
#include "engine/Core/Event.h"
#include "engine/Core/Global.h"
#include "engine/Core/Text.h"
#include "framework/Ads/AdManager.h"
#include "framework/Core/AnalyticsV2/AnalyticsSender.h"
#include "framework/Core/User.h"
#include "framework/LaunchOps/Ads/AdsHelper.h"
#include "framework/LaunchOps/Ads/AdsHelperPaused.h"
#include "framework/LaunchOps/Ads/FullScreenCalls.h"
#include "framework/Util/LogPrinter/LogClassPrinter.h"

namespace Quillbarn::LaunchOps::Ads::AdsHelper::RewardedVideo {
namespace {

using Core::AnalyticsV2::AnalyticsSender::AdsRewardedVideoEvent;
using Engine::Text::Format;
using Quillbarn::Ads::AdManager;
using Callback = std::function<void(bool)>;

constexpr std::string_view KEY_IS_SKIPPED_CHEAT = "ah_rv_sk";
constexpr std::string_view Request = "AdManager.ShowRewardedVideo";
constexpr float LoadTimeOut = 5;  // seconds

struct Calls {
    Quillbarn::Util::LogClassPrinter logPrinter{"AdsHelper.RewardedVideo", "ff8c00"};
    bool isShowing = false;
    Engine::Event<> onSuccessRV;
};

Calls& State() {
    return Engine::Global<Calls>();
}

const auto& Printer(std::string_view function) {
    return State().logPrinter.GetFuncPrinter(function);
}

// The callback needs no test for being empty: both public calls wrap it with WhileAlive, whose
// wrapper is itself never empty and tests the caller's function inside.
void Reward(const Callback& doneCallback) {
    doneCallback(true);
    State().onSuccessRV.Raise();
}

void OnRequestEnded(const std::string& placement, const Callback& doneCallback, AdManager::Code code) {
    const auto& printer = Printer("_ShowRewardedVideo");
    printer.Callback(Request, Format("result: {0}", code));
    printer.End("placement: " + placement);
    // The flag and the lock are cleared before the answer, so that the callback may ask for the
    // next video. With the flag still set, Show would drop that call.
    State().isShowing = false;
    Paused::SetLock(Paused::ELockPlacement::AdsRewardedVideo, false);

    // Any other result, whatever its reason, is reported as a failure and answered with false, and
    // the listeners are not raised.
    if (code != AdManager::Code::REWARED) {
        AdsRewardedVideoEvent().FailedToShow(placement, {});
        return doneCallback(false);
    }
    AdsRewardedVideoEvent().Complete(placement);
    // Set before the answer, so code run by the callback or a listener already finds it in the
    // profile.
    Core::User::SetIsRewardShown(true);
    Reward(doneCallback);
}

// NOLINTNEXTLINE(bugprone-reserved-identifier): its log lines carry this name
void _ShowRewardedVideo(const std::string& placement, const Callback& doneCallback) {
    const auto& printer = Printer("_ShowRewardedVideo");
    printer.Begin("placement: " + placement);
    if (IsOnSkippedCheat()) {
        printer.Stop("Is on skipped cheat. placement: " + placement);
        // OnRequestEnded does not run on this path, so the flag that Show has set must be cleared
        // here; otherwise each later Show would be dropped.
        State().isShowing = false;
        return Reward(doneCallback);
    }

    // The adapter reports its own Show and Complete as well. The studio's reports count on both pairs.
    AdsRewardedVideoEvent().Show(placement);
    printer.Call(Request);
    Paused::SetLock(Paused::ELockPlacement::AdsRewardedVideo, true);
    // bind_front copies the placement and the callback, which keeps them alive after this
    // function's reference parameters are gone.
    AdManager::ShowRewardedVideo(std::bind_front(OnRequestEnded, placement, doneCallback), placement, true,
                                 LoadTimeOut);
}

void ShowAs(std::string_view function, const std::string& details, ERewardedPlacement placement,
            const std::string& extInfo, const Callback& doneCallback) {
    const auto& printer = Printer(function);
    printer.Begin(details);
    // An unknown placement is only logged; the request goes on under that name.
    if (placement == ERewardedPlacement::Unknown) printer.Error("placement is unknown.");
    // The two parts are joined without a separator: AdsPopup with "_2" becomes "AdsPopup_2".
    _ShowRewardedVideo(Engine::Text::Of(placement) + extInfo, doneCallback);
    printer.End(details);
}

}  // namespace

void Show(ERewardedPlacement placement, Engine::Owner owner, Callback doneCallback) {
    // Tests and sets the flag in one step: the first call finds false and goes on, a second finds
    // true and returns. It must be set before ShowAs, which can finish and clear it before
    // returning.
    if (std::exchange(State().isShowing, true)) return;
    ShowAs("Show", Format("placement: {0}", placement), placement, "", WhileAlive(owner, std::move(doneCallback)));
}

void ShowWithExt(ERewardedPlacement placement, const std::string& extInfo, Engine::Owner owner, Callback doneCallback) {
    ShowAs("ShowWithExt", Format("placement: {0},  extInfo: {1}", placement, extInfo), placement, extInfo,
           WhileAlive(owner, std::move(doneCallback)));
}

bool IsShowing() {
    return State().isShowing;
}

bool IsOnSkippedCheat() {
    return IsCheatOn(KEY_IS_SKIPPED_CHEAT);
}

void SetIsOnSkippedCheat(bool on) {
    Engine::Prefs::SetInt(KEY_IS_SKIPPED_CHEAT, on ? 1 : 0);
}

void AddListner(Engine::Owner owner, std::function<void()> listener) {
    State().onSuccessRV.Subscribe(owner, std::move(listener));
}

void RemoveListner(Engine::Owner owner) {
    State().onSuccessRV.Unsubscribe(owner);
}

}  // namespace Quillbarn::LaunchOps::Ads::AdsHelper::RewardedVideo
