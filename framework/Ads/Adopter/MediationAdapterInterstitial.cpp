/*
 * Runs the interstitial cycle: load, show on request, answer the caller, load the next.
 * interstitialRequest goes from None to Showing when an ad is ready, or to Waiting when the caller
 * agrees to wait; a loaded event turns a waiting request into a show, while a failed load or the
 * timeout answers it with false. Closing, failed display and cancelling end in
 * DispatchInterstitial, which returns the state to None. Failed loads are retried whether or not a
 * request is pending.
 */
#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "framework/Ads/Adopter/MediationAdapter.h"
#include "framework/Core/AnalyticsV2/AnalyticsSender.h"
#include "framework/Core/AnalyticsV2/EInterstitialAdsFunnel.h"
#include "framework/Core/User.h"

namespace Quillbarn::Ads::Adapter {
namespace {

using Core::AnalyticsV2::AnalyticsSender::AdsInterstitialEvent;
using enum Core::AnalyticsV2::EInterstitialAdsFunnel;
using enum Services::AdFormat;

/// The wait before a new load doubles with each failure, up to 2 to this power seconds.
constexpr int MostDoublings = 6;

}  // namespace

void MediationAdapter::InitializeInterstitial() {
    const auto displayed = [this](const AdInfo& ad) {
        variant.interstitialTraces.Displayed(ad);
        Log("InterstitialAdOpenedEvent", "network: " + ad.networkName);
    };
    const auto clicked = [this](const AdInfo& ad) {
        Log("InterstitialAdClickedEvent", "network: " + ad.networkName);
        AdsInterstitialEvent().Click(ad.adUnitId);
    };
    Sdk().SetCallbacks(Interstitial,
                       {.loaded = std::bind_front(&MediationAdapter::InterstitialAdReadyEvent, this),
                        .loadFailed = std::bind_front(&MediationAdapter::InterstitialAdLoadFailedEvent, this),
                        .displayed = displayed,
                        .displayFailed = std::bind_front(&MediationAdapter::InterstitialAdShowFailedEvent, this),
                        .clicked = clicked,
                        .revenuePaid = std::bind_front(ReportRevenue, Interstitial),
                        .hidden = std::bind_front(&MediationAdapter::InterstitialAdClosedEvent, this)});
    // The callbacks are in place by now, so no event of this first load is missed.
    LoadInterstitial();
}

void MediationAdapter::LoadInterstitial() {
    Log("LoadInterstitial", "BEGIN.");
    const std::string unit = InterstitialAdUnitId();
    if (unit.empty()) return Log("LoadInterstitial", "STOP. interstitial ad unit id is null or empty");
    Log("LoadInterstitial", "PROC. loading " + unit);
    variant.interstitialTraces.LoadBegan(unit);
    Sdk().Load(Interstitial, unit);
}

bool MediationAdapter::IsInterstitialReady() const {
    return Sdk().IsLoaded(Interstitial, InterstitialAdUnitId());
}

void MediationAdapter::ShowInterstitial(InterstitialCallback callback, const std::string& interstitialPlacement,
                                        bool waitUntilLoaded, float timeOut) {
    // The refusals below call the callback directly, so an empty one is replaced first.
    if (!callback) callback = [](bool) {};
    SendFunnelStep(ADFN_ISC_7_CALLBACK);
    // A refused call leaves the pending request, its placement and its callback untouched.
    if (interstitialRequest != InterstitialRequest::None || _rewardedVideoCallback) return callback(false);
    SendFunnelStep(ADFN_ISC_8_ID);
    const std::string unit = InterstitialAdUnitId();
    if (unit.empty()) return callback(false);

    _interstitialPlacement = interstitialPlacement;
    _interstitialCallback = std::move(callback);
    SendFunnelStep(ADFN_ISC_9_READY);
    if (IsInterstitialReady()) {
        interstitialRequest = InterstitialRequest::Showing;
        SendFunnelStep(ADFN_ISC_10_CALL);
        variant.interstitialTraces.ShowBegan(_interstitialPlacement, unit);
        Sdk().Show(Interstitial, unit, _interstitialPlacement);
    } else if (waitUntilLoaded) {
        interstitialRequest = InterstitialRequest::Waiting;
        // Started before the load, so an event that arrives inside LoadInterstitial can stop it.
        _interstitialTimeOut.Start(timeOut, [this] { CancelInterstitial(); });
        LoadInterstitial();
    } else {
        DispatchInterstitial(false);
    }
}

// Clears the adapter's side only; an ad already on screen is not closed. The placement is kept,
// because failure reports and the show after a wait still read it.
void MediationAdapter::HideInterstitial() {
    interstitialRequest = InterstitialRequest::None;
    _interstitialCallback = nullptr;
    _interstitialTimeOut.Stop();
}

void MediationAdapter::CancelInterstitial() {
    DispatchInterstitial(false);
}

void MediationAdapter::DispatchInterstitial(bool isShowed) {
    // The callback is taken out and the state reset before the call, so it may ask for another
    // interstitial from inside, and a second dispatch finds nothing to answer.
    const InterstitialCallback callback = std::move(_interstitialCallback);
    HideInterstitial();
    if (callback) callback(isShowed);
}

void MediationAdapter::InterstitialAdReadyEvent(const AdInfo& ad) {
    variant.interstitialTraces.Loaded(ad);
    auto& printer = _logPrinter.GetFuncPrinter("InterstitialAdReadyEvent");
    printer.Begin("adUnitId: " + ad.adUnitId);
    Log("InterstitialAdReadyEvent", "network: " + ad.networkName);

    if (interstitialRequest == InterstitialRequest::Waiting) {
        InterstitialCallback callback = std::move(_interstitialCallback);
        // ShowInterstitial refuses while a request is set, so the waiting one is cleared and then
        // made again without waiting. If the ad is not ready after all, the answer is false rather
        // than a second wait.
        HideInterstitial();
        ShowInterstitial(std::move(callback), std::string(_interstitialPlacement), false, 0);
    }
    _retryAttempt = 0;
    printer.End();
}

void MediationAdapter::InterstitialAdLoadFailedEvent(const AdInfo& ad, const AdError& error) {
    variant.interstitialTraces.LoadFailed(ad, error);
    Log("InterstitialAdLoadFailedEvent", error);
    AdsInterstitialEvent().FailedToLoad(_interstitialPlacement, ErrorOf(error));
    // A request that is already showing has its ad, so a failed load ends only a waiting one.
    if (interstitialRequest == InterstitialRequest::Waiting) DispatchInterstitial(false);

    // The hook runs before the retry, and LoadInterstitial reads the ad unit anew, so a unit
    // changed here is used by the next load.
    OnInterstitialLoadFailed();
    ++_retryAttempt;
    // The count has just gone up, so the waits are 2, 4, 8, 16, 32 and then 64 seconds; a seventh
    // failure still gives 1 << 6.
    interstitialRetry.Start(static_cast<float>(1 << std::min(MostDoublings, _retryAttempt)),
                            [this] { LoadInterstitial(); });
    _logPrinter.GetFuncPrinter("InterstitialAdLoadFailedEvent").End();
}

void MediationAdapter::InterstitialAdShowFailedEvent(const AdInfo& ad, const AdError& error) {
    variant.interstitialTraces.DisplayFailed(ad, error);
    Log("InterstitialAdShowFailedEvent", error);
    AdsInterstitialEvent().FailedToShow(_interstitialPlacement, ErrorOf(error));
    DispatchInterstitial(false);
}

void MediationAdapter::InterstitialAdClosedEvent(const AdInfo& ad) {
    variant.interstitialTraces.Closed(ad);
    Engine::Log::Info("Interstitial dismissed");
    DispatchInterstitial(true);
    // The hook comes before the load below, so that load uses the ad unit it selects.
    OnInterstitialClosed();
    LoadInterstitial();
    Core::User::SetLastAdTime(Engine::Time::Local());
}

}  // namespace Quillbarn::Ads::Adapter
