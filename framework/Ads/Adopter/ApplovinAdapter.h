#pragma once

#include "engine/Core/DateTime.h"
#include "framework/Ads/Adopter/MediationAdapter.h"

namespace Quillbarn::Ads::Adapter {

/// The adapter that the game ships with. It traces its ads, and under the remote "Style A" a rewarded video shortens
/// the interstitial cool-down instead of starting it anew.
class ApplovinAdapter : public MediationAdapter {
public:
    ApplovinAdapter();

private:
    std::string InterstitialAdUnitId() const override;
    void OnRewardedVideoStarted(bool afterWait) override;
    void OnRewardedVideoClosed() override;
    void ApplyStyleA(int interval, int styleA) const;

    Engine::DateTime _rvDisplayStartTime;
};

}  // namespace Quillbarn::Ads::Adapter
