/*
 * Runs the rewarded-video cycle. A request is pending for as long as _rewardedVideoCallback is
 * set; it starts a ready video at once, checks for one each frame if told to wait, or fails. The
 * reward event only sets a flag, and closing starts a short delay after which
 * DispatchRewardedVideo turns that flag into the answer. Loading goes on beside this, with
 * _dealyedLoadTimeRewardedVideo deciding whether the next load is immediate or delayed.
 */
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Core/Time.h"
#include "engine/Core/Waits.h"
#include "framework/Ads/Adopter/MediationAdapter.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/AnalyticsV2/AnalyticsSender.h"

namespace Quillbarn::Ads::Adapter {
namespace {

using Core::AnalyticsV2::EErrorFromType;
using Core::AnalyticsV2::AnalyticsSender::AdsRewardedVideoEvent;
using Engine::Text::Format;
using enum Services::AdFormat;

constexpr float RetryDelay = 5;  // seconds
/// Seconds. Some networks report the reward only after the video has closed.
constexpr float RewardGrace = 0.5f;

std::string RewardedAdUnitId() {
    return BuildTools::BuildSetting::REWARDED_AD_ID();
}

}  // namespace

void MediationAdapter::InitializeRewardedVideo() {
    const auto displayed = [this](const AdInfo& ad) {
        variant.rewardedTraces.Displayed(ad);
        Engine::Log::Info("Rewarded ad displayed");
    };
    const auto clicked = [this](const AdInfo& ad) {
        Log("OnRewardedAdClickedEvent", "network: " + ad.networkName);
        AdsRewardedVideoEvent().Click(ad.adUnitId);
    };
    const auto rewarded = [this](const AdInfo&, const Services::AdReward& reward) {
        Log("OnRewardedAdReceivedRewardEvent", Format("amount: {0},  label: {1}", reward.amount, reward.label));
        _isRewarded = true;
    };
    Sdk().SetCallbacks(Rewarded,
                       {.loaded = std::bind_front(&MediationAdapter::OnRewardedAdLoadedEvent, this),
                        .loadFailed = std::bind_front(&MediationAdapter::OnRewardedAdLoadFailedEvent, this),
                        .displayed = displayed,
                        .displayFailed = std::bind_front(&MediationAdapter::OnRewardedAdShowFailedEvent, this),
                        .clicked = clicked,
                        .revenuePaid = std::bind_front(ReportRevenue, Rewarded),
                        .rewardReceived = rewarded,
                        .hidden = std::bind_front(&MediationAdapter::RewardedVideoAdClosedEvent, this)});
    LoadRewardedAd();
}

void MediationAdapter::LoadRewardedAd() {
    Log("LoadRewardedAd", "BEGIN.");
    if (RewardedAdUnitId().empty()) return Log("LoadRewardedAd", "STOP. reward ad unit id is null or empty.");
    Log("LoadRewardedAd", "PROC. loading " + RewardedAdUnitId());
    LoadMaxRewardedAd();
    Log("LoadRewardedAd", "END.");
}

// Loads at once when the delay is 0 and then sets it to 5, so a load asked for before any success
// waits 5 seconds. A loaded event sets it back to 0. Repeated failures are therefore retried at a
// steady 5 seconds, and the first load after a success is immediate.
void MediationAdapter::LoadMaxRewardedAd() {
    Log("LoadMaxRewardedAd", "BEGIN.");
    const auto load = [this] {
        Sdk().Load(Rewarded, RewardedAdUnitId());
        variant.rewardedTraces.LoadBegan(RewardedAdUnitId());
    };
    if (_dealyedLoadTimeRewardedVideo != 0) {
        rewardedRetry.Start(_dealyedLoadTimeRewardedVideo, load);
    } else {
        _dealyedLoadTimeRewardedVideo = RetryDelay;
        rewardedRetry.Stop();
        load();
    }
    Log("LoadMaxRewardedAd", "STOP.");
}

bool MediationAdapter::IsRewardedVideoReady() const {
    const std::string unit = RewardedAdUnitId();
    return !unit.empty() && Sdk().IsLoaded(Rewarded, unit);
}

void MediationAdapter::ShowRewardedVideo(RewardedCallback callback, const std::string& placement, bool waitUntilLoaded,
                                         float timeOut) {
    // The callback doubles as the mark of a pending request, so an empty one is replaced by one
    // that does nothing.
    if (!callback) callback = [](Code) {};
    if (RewardedAdUnitId().empty()) return callback(Code::FAIL);

    Log("ShowRewardedVideo", "placement: " + placement);
    // A closed video whose delay is still running gets its real result now instead of CANCEL.
    if (rewardedDispatch.IsRunning()) DispatchRewardedVideo();
    // An answer may bring a further request, which is then replaced in its turn.
    while (_rewardedVideoCallback) AnswerRewardedVideo(Code::CANCEL);
    _rewardedPlacement = placement;
    _rewardedVideoCallback = std::move(callback);
    // A reward left from a replaced video must not count for this request.
    _isRewarded = false;

    if (IsRewardedVideoReady()) return StartRewardedVideo(false);
    Log("ShowRewardedVideo", Format("no ad is loaded. waitUntilLoaded: {0},  timeOut: {1}", waitUntilLoaded, timeOut));
    if (waitUntilLoaded) {
        // The wait starts no load of its own; it relies on the loads and retries that run beside
        // it.
        rewardedWait.Run(WaitForRewardedVideo(timeOut));
    } else {
        CancelRewardedVideo(EErrorFromType::MaxSdk, Code::LOAD_FAIL);
    }
}

Engine::Routine MediationAdapter::WaitForRewardedVideo(float timeLeft) {
    // Readiness is tested before the time, so an ad that arrives in the last frame is still shown.
    // With a limit of 1 and frames of 0.25 seconds, timeLeft falls to 0.75, 0.5, 0.25 and 0, and
    // the fifth failed check gives -0.25 and TIME_OUT.
    while (!IsRewardedVideoReady()) {
        timeLeft -= Engine::Time::Delta();
        if (timeLeft < 0) co_return CancelRewardedVideo(EErrorFromType::MaxSdk, Code::TIME_OUT);
        co_await Engine::NextFrame();
    }
    StartRewardedVideo(true);
}

// Needs a pending request with its placement stored. The callback stays set until a closed or
// failed event leads to the answer.
void MediationAdapter::StartRewardedVideo(bool afterWait) {
    AdsRewardedVideoEvent().Show(_rewardedPlacement);
    OnRewardedVideoStarted(afterWait);
    variant.rewardedTraces.ShowBegan(_rewardedPlacement, RewardedAdUnitId());
    Sdk().Show(Rewarded, RewardedAdUnitId(), _rewardedPlacement);
}

void MediationAdapter::CancelRewardedVideo(EErrorFromType errorType, Code adErrorCode) {
    Log("CancelRewardedVideo", "time: " + Engine::Time::Local().ToString());
    // Reported before the answer, since the callback may start a request that overwrites the
    // placement.
    AdsRewardedVideoEvent().FailedToShow(_rewardedPlacement, {errorType, static_cast<int>(adErrorCode)});
    AnswerRewardedVideo(adErrorCode);
}

// REWARED means that a reward came, SUCCESS that the video closed without one. The flag is read
// and cleared in one step, so a reward is counted once.
void MediationAdapter::DispatchRewardedVideo() {
    Engine::Log::Info(Format("DispatchRewardedVideo _isRewarded: {0}", _isRewarded));
    const bool rewarded = std::exchange(_isRewarded, false);
    if (rewarded) AdsRewardedVideoEvent().Complete(_rewardedPlacement);
    AnswerRewardedVideo(rewarded ? Code::REWARED : Code::SUCCESS);
}

// Answers the pending request once: the callback is removed before it is called, so a request it
// starts is still in place when this returns. Both timers stop first, so neither can act on that
// newer request.
void MediationAdapter::AnswerRewardedVideo(Code code) {
    rewardedWait.Stop();
    rewardedDispatch.Stop();
    if (const RewardedCallback callback = std::exchange(_rewardedVideoCallback, nullptr)) callback(code);
}

void MediationAdapter::OnRewardedAdLoadedEvent(const AdInfo& ad) {
    variant.rewardedTraces.Loaded(ad);
    Engine::Log::Info("Rewarded ad loaded");
    _dealyedLoadTimeRewardedVideo = 0;
    _logPrinter.GetFuncPrinter("OnRewardedAdLoadedEvent").End();
}

void MediationAdapter::OnRewardedAdLoadFailedEvent(const AdInfo& ad, const AdError& error) {
    variant.rewardedTraces.LoadFailed(ad, error);
    AdsRewardedVideoEvent().FailedToLoad(_rewardedPlacement, ErrorOf(error));
    Engine::Log::Info("Rewarded ad failed to load with error code: " + error.name);
    // The load that failed left the delay at 5, so this one is put off. A waiting request is not
    // answered here and goes on checking until its own limit.
    LoadRewardedAd();
}

void MediationAdapter::OnRewardedAdShowFailedEvent(const AdInfo& ad, const AdError& error) {
    variant.rewardedTraces.DisplayFailed(ad, error);
    AdsRewardedVideoEvent().FailedToShow(_rewardedPlacement, ErrorOf(error));
    Log("OnRewardedAdShowFailedEvent", error);
    AnswerRewardedVideo(Code::LOAD_FAIL);
    LoadRewardedAd();
}

void MediationAdapter::RewardedVideoAdClosedEvent(const AdInfo& ad) {
    variant.rewardedTraces.Closed(ad);
    Log("RewardedVideoAdClosedEvent", "network: " + ad.networkName);
    // A request that replaced this video's must not start another before the result is known.
    rewardedWait.Stop();
    // If the reward comes 0.2 seconds after closing, the flag is already set when this fires at
    // 0.5 seconds, and the answer is REWARED.
    rewardedDispatch.Start(RewardGrace, [this] { DispatchRewardedVideo(); });
    OnRewardedVideoClosed();
    LoadRewardedAd();
}

}  // namespace Quillbarn::Ads::Adapter
