/*
 * Satisfies the adapter interface with empty banner, loading and pause calls, and reports both
 * full-screen formats as ready from the start, so a caller can go straight to showing. Only the
 * two show calls do work, and their answers come later through the routine group.
 */
#pragma once

#include "engine/Core/Routine.h"
#include "framework/Ads/Adopter/IAdapter.h"

namespace Quillbarn::Ads::Adapter {

/// An adapter without a network: nothing is shown, and after a second every full-screen request succeeds.
class EditorAdapter : public IAdapter {
public:
    std::string_view Name() const override { return "EditorAdapter"; }

    void OnApplicationPause(bool) override {}
    void Init() override {}

    void LoadBanner(BannerPosiiton) override {}
    void HideBanner() override {}
    void ShowBanner() override {}

    void LoadInterstitial() override {}
    void ShowInterstitial(InterstitialCallback callback, const std::string&, bool, float) override;
    void HideInterstitial() override {}
    void CancelInterstitial() override {}
    bool IsInterstitialReady() const override { return true; }

    bool IsRewardedVideoReady() const override { return true; }
    void ShowRewardedVideo(RewardedCallback callback, const std::string&, bool, float) override;

    // ShowMREC has nothing to display, so this format is never offered.
    bool IsMRECReady() const override { return false; }
    void ShowMREC() override {}
    void HideMREC() override {}

private:
    Engine::RoutineGroup routines;
};

}  // namespace Quillbarn::Ads::Adapter
