#pragma once

#include <string>
#include <string_view>

#include "framework/Ads/AdManager.h"

namespace Quillbarn::Ads::Adapter {

/// What the ad manager needs of an ad network. A request is answered once, inside the call or later; its callback may
/// be empty.
class IAdapter {
public:
    using Code = AdManager::Code;
    using BannerPosiiton = AdManager::BannerPosiiton;
    using InterstitialCallback = AdManager::InterstitialCallback;
    using RewardedCallback = AdManager::RewardedCallback;

    virtual ~IAdapter() = default;

    /// For the log.
    virtual std::string_view Name() const = 0;

    virtual void OnApplicationPause(bool pauseStatus) = 0;
    /// Starts the network and its first loads.
    virtual void Init() = 0;

    virtual void LoadBanner(BannerPosiiton position) = 0;
    /// Hides the banner and releases it.
    virtual void HideBanner() = 0;
    /// Loads the banner first where needed.
    virtual void ShowBanner() = 0;

    virtual void LoadInterstitial() = 0;
    /// Answers true only when an ad was shown and closed. `timeOut` is in seconds.
    virtual void ShowInterstitial(InterstitialCallback callback, const std::string& interstitialPlacement,
                                  bool waitUntilLoaded, float timeOut) = 0;
    /// Forgets the pending request without answering it.
    virtual void HideInterstitial() = 0;
    /// Answers the pending request with false.
    virtual void CancelInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;

    virtual bool IsRewardedVideoReady() const = 0;
    virtual void ShowRewardedVideo(RewardedCallback callback, const std::string& placement, bool waitUntilLoaded,
                                   float timeOut) = 0;

    virtual bool IsMRECReady() const = 0;
    virtual void ShowMREC() = 0;
    virtual void HideMREC() = 0;
};

}  // namespace Quillbarn::Ads::Adapter
