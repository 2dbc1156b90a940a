#pragma once

#include "framework/Ads/Adopter/MediationAdapter.h"

namespace Quillbarn::Ads::Adapter {

/// Loads interstitials from three ad units with falling price floors: repeated failures step down a floor, and a shown
/// ad returns to the highest.
class ApplovinBidFloorAdapter : public MediationAdapter {
public:
    enum class FloorLevel { High, Mid, Main };

    ApplovinBidFloorAdapter();

    static std::string High_InterstitialAdUnitId();
    static std::string Mid_InterstitialAdUnitId();
    static std::string Main_InterstitialAdUnitId();

    /// The ad unit of the current floor.
    std::string GetInterstitialAdUnitId() const;
    /// Steps down a floor if five loads in a row have failed.
    void SetNextFloorLevel();
    void ResetFloorLevel() { currentLevel = FloorLevel::High; }

private:
    void InitializeSdk() override;
    std::string InterstitialAdUnitId() const override { return GetInterstitialAdUnitId(); }
    void OnInterstitialLoadFailed() override { SetNextFloorLevel(); }
    void OnInterstitialClosed() override { ResetFloorLevel(); }
    void OnRewardedVideoClosed() override;

    FloorLevel currentLevel = FloorLevel::High;
};

}  // namespace Quillbarn::Ads::Adapter
