#pragma once

#include <cstdint>

#include "game/Common/SingletonBase.h"

/// Decides when the game asks for an interstitial; the pacing rules then decide whether one is shown. The first
/// request prefers a moment when the player has just achieved something, and later ones follow the remote interval.
class AdvertisementManager : public SingletonBase<AdvertisementManager> {
public:
    /// Marks a purchase or an upgrade. The next frame step clears it.
    bool DidGoodAction() const { return didGoodAction; }
    void SetDidGoodAction(bool value) { didGoodAction = value; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    bool IsAdDue() const;
    void RequestAd();

    // Seconds of play outside requests.
    float minIntervalForFirstAds = 180.f;
    float maxIntervalForFirstAds = 300.f;
    float interval = 180.f;
    double adsPassed = 0;  // a float sum would drift from the cool-down's clock
    bool didGoodAction = false;
    ENGINE_FIELDS(AdvertisementManager, Component, minIntervalForFirstAds, maxIntervalForFirstAds, interval, adsPassed,
                  didGoodAction)

    bool hasFirstAdsShown = false;
    bool isShowingAds = false;
    std::int64_t answeredInFrame = 0;
};
