#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Core/DateTime.h"
#include "engine/Core/Enum.h"
#include "engine/Scene/Component.h"

namespace Quillbarn::Ads {

namespace Adapter {
class IAdapter;
}

/// The entry point of the ad layer. It forwards requests to the ad network's adapter, paces the interstitials, and
/// hands the answers back in its own frame step. Before `Init` every request is refused at once. Main thread only.
class AdManager : public Engine::Component {
public:
    /// How a rewarded request ended. `SUCCESS` is an ad that was closed without its reward.
    enum class Code { NONE, REWARED, SUCCESS, FAIL, CANCEL, LOAD_FAIL, TIME_OUT };
    enum class BannerPosiiton { TOP, BOTTOM, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };

    using RewardedCallback = std::function<void(Code)>;
    using InterstitialCallback = std::function<void(bool shown)>;

    /// Creates the manager once, then calls `doneCallback`; the network becomes ready later.
    static void Init(const std::function<void()>& doneCallback = {});
    /// The same, with another adapter in place of the mediation service's usual one.
    static void Init(std::unique_ptr<Adapter::IAdapter> adapter, const std::function<void()>& doneCallback = {});
    static bool Enable();

    /// Whether a long pause is followed by an interstitial.
    static bool EnablePauseAd();
    static void SetEnablePauseAd(bool on);

    /// A request takes the place of the pending one of its kind, whose callback is then never called.
    static void ShowRewardedVideo(RewardedCallback callback, const std::string& placement, bool waitUntilLoaded,
                                  float timeOut);
    static bool IsRewardedAdReady();

    /// Ignores the pacing rules. The wait for an ad is always 5 seconds.
    static void ShowInterstitial(InterstitialCallback callback, const std::string& interstitialPlacement,
                                 bool waitUntilLoaded);
    /// Shows an interstitial if the pacing rules allow one, and calls back when the attempt ends, shown or not.
    /// Throws, and never calls back, when the remote configuration lacks a rule.
    static void ShowInterstitialByCondition(std::function<void()> callback, std::string placement);
    static bool IsInterstitialReady();
    static void LoadInterstitial();
    static void CancelInterstitial();
    static void HideInterstitial();

    /// Applies the pacing rules, and counts the request against them.
    static bool CheckInterstitial(int stage);
    static bool IsFirstInterstitial();
    static void SetToNotFirstInterstitial();
    /// Whether the cool-down after the last full-screen ad has passed.
    static bool IsIntervalOver();
    /// When the current pacing window opened, and the requests counted since.
    static Engine::DateTime PrevTime();
    static int CurrentAdCounter();

    static void LoadBanner(BannerPosiiton position);
    static void ShowBanner();
    static void HideBanner();
    /// What was asked for; the banner itself appears once it has loaded.
    static bool IsVisibleBanner();

    static bool IsMRECReady();
    static void ShowMREC();
    static void HideMREC();

private:
    static void Create(std::unique_ptr<Adapter::IAdapter> adapter);

    void OnCreate() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
};

ENGINE_ENUM(AdManager::Code, NONE, REWARED, SUCCESS, FAIL, CANCEL, LOAD_FAIL, TIME_OUT)

}  // namespace Quillbarn::Ads
