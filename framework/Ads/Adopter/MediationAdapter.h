#pragma once

#include <string>
#include <string_view>

#include "engine/Core/Routine.h"
#include "framework/Ads/Adopter/AdTraces.h"
#include "framework/Ads/Adopter/IAdapter.h"
#include "framework/Ads/Timer.h"
#include "framework/Core/AnalyticsV2/ErrorInfo.h"
#include "framework/Util/LogPrinter/LogClassPrinter.h"
#include "services/Ads/AdMediation.h"

namespace Quillbarn::Ads::Adapter {

/// What the adapters for the ad-mediation service share. It keeps one ad of each full-screen format loaded, retries
/// failed loads, waits a bounded time for an ad when asked to, and reports every step to analytics.
class MediationAdapter : public IAdapter {
public:
    std::string_view Name() const override { return variant.name; }

    void OnApplicationPause(bool pauseStatus) override;
    void Init() override;

    void LoadBanner(BannerPosiiton position) override;
    void HideBanner() override;
    void ShowBanner() override;

    void LoadInterstitial() override;
    /// Refused while any full-screen request is pending.
    void ShowInterstitial(InterstitialCallback callback, const std::string& interstitialPlacement, bool waitUntilLoaded,
                          float timeOut) override;
    void HideInterstitial() override;
    void CancelInterstitial() override;
    bool IsInterstitialReady() const override;

    bool IsRewardedVideoReady() const override;
    /// Takes the place of a pending request, which is answered `CANCEL` unless its video has already ended.
    void ShowRewardedVideo(RewardedCallback callback, const std::string& placement, bool waitUntilLoaded,
                           float timeOut) override;

    bool IsMRECReady() const override { return _isInitedMREC && _isLoadedMREC; }
    void ShowMREC() override;
    void HideMREC() override;

protected:
    struct Variant {
        std::string_view name;
        std::string_view printerName;
        bool reportsErrorText = false;
        AdTraces interstitialTraces;
        AdTraces rewardedTraces;
    };

    explicit MediationAdapter(const Variant& variant);

    static Services::AdMediation& Sdk();
    /// Starts the service, whose key has been set.
    virtual void InitializeSdk();

    int _retryAttempt = 0;  ///< Interstitial loads that have failed since the last success.

private:
    using AdInfo = Services::AdInfo;
    using AdError = Services::AdError;
    enum class InterstitialRequest { None, Waiting, Showing };

    virtual std::string InterstitialAdUnitId() const = 0;
    /// Called before the failure is counted.
    virtual void OnInterstitialLoadFailed() {}
    /// Called before the next ad is loaded.
    virtual void OnInterstitialClosed() {}
    virtual void OnRewardedVideoStarted(bool /*afterWait*/) {}
    /// Moves the user's last-ad time.
    virtual void OnRewardedVideoClosed() = 0;

    void OnSdkInitialized();
    Core::AnalyticsV2::ErrorInfo ErrorOf(const AdError& error) const;
    static void ReportRevenue(Services::AdFormat format, const AdInfo& ad);
    /// "[Name.function] text", or "[QB.Name.function] text" with the prefix "QB.".
    void Log(std::string_view function, std::string_view text, std::string_view prefix = {}) const;
    void Log(std::string_view function, const AdError& error) const;

    void InitializeInterstitial();
    void InterstitialAdReadyEvent(const AdInfo& ad);
    void InterstitialAdLoadFailedEvent(const AdInfo& ad, const AdError& error);
    void InterstitialAdShowFailedEvent(const AdInfo& ad, const AdError& error);
    void InterstitialAdClosedEvent(const AdInfo& ad);
    void DispatchInterstitial(bool isShowed);

    void InitializeRewardedVideo();
    void LoadRewardedAd();
    void LoadMaxRewardedAd();
    void OnRewardedAdLoadedEvent(const AdInfo& ad);
    void OnRewardedAdLoadFailedEvent(const AdInfo& ad, const AdError& error);
    void OnRewardedAdShowFailedEvent(const AdInfo& ad, const AdError& error);
    void RewardedVideoAdClosedEvent(const AdInfo& ad);
    void StartRewardedVideo(bool afterWait);
    Engine::Routine WaitForRewardedVideo(float timeLeft);
    void CancelRewardedVideo(Core::AnalyticsV2::EErrorFromType errorType, Code adErrorCode);
    void DispatchRewardedVideo();
    void AnswerRewardedVideo(Code code);

    void InitializeBanner();
    void CreateMaxBanner();
    void ShowMaxBanner();
    void BannerAdLoadedEvent();
    void BannerAdLoadFailedEvent(const AdError& error);
    void InitializeMREC();
    Services::AdCallbacks MRECCallbacks();

    Variant variant;
    Util::LogClassPrinter _logPrinter;
    bool _isInitialized = false;

    InterstitialRequest interstitialRequest = InterstitialRequest::None;
    std::string _interstitialPlacement;
    InterstitialCallback _interstitialCallback;
    Timer _interstitialTimeOut;
    Timer interstitialRetry;

    RewardedCallback _rewardedVideoCallback;  // set for as long as a request is pending
    std::string _rewardedPlacement;
    bool _isRewarded = false;
    float _dealyedLoadTimeRewardedVideo = 0;  // seconds
    Timer rewardedWait;
    Timer rewardedDispatch;
    Timer rewardedRetry;

    bool _bannerLoaded = false;
    bool _bannerShow = false;
    bool _bannerReservedShow = false;
    BannerPosiiton _bannerPosition = BannerPosiiton::TOP;

    bool _isInitedMREC = false;
    bool _isLoadedMREC = false;
    bool _isShowingMREC = false;
};

}  // namespace Quillbarn::Ads::Adapter
