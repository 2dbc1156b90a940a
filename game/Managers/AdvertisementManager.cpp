#include "game/Managers/AdvertisementManager.h"

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "framework/LaunchOps/Ads/AdsHelper.h"
#include "framework/LaunchOps/Util/StringExtension.h"
#include "framework/Statics/DataBase.h"
#include "framework/Statics/Model/RemoteConfig.h"

using namespace Quillbarn::LaunchOps;
using Quillbarn::Statics::RemoteConfig;

ENGINE_COMPONENT(AdvertisementManager)

void AdvertisementManager::OnFirstFrame() {
    if (!Quillbarn::Statics::DataBase::ContainsKey<RemoteConfig>(RemoteConfig::IS_INTERVAL)) {
        return Engine::Log::Warning("The remote configuration has no IS_INTERVAL: the ad cadence keeps its own.");
    }
    interval = Util::StringExtension::RemoteConfigToFloat(RemoteConfig::IS_INTERVAL);
}

void AdvertisementManager::OnFrame() {
    if (isShowingAds) return;
    // The frame in which an ad closes was spent under it. Counted, it would bring the next request a frame before
    // the cool-down ends, and every second ad would be refused.
    if (Engine::Time::FrameCount() != answeredInFrame) adsPassed += Engine::Time::Delta();
    const bool due = IsAdDue();
    didGoodAction = false;
    if (due) RequestAd();
}

bool AdvertisementManager::IsAdDue() const {
    if (hasFirstAdsShown) return adsPassed >= interval;
    return adsPassed >= maxIntervalForFirstAds || (didGoodAction && adsPassed >= minIntervalForFirstAds);
}

void AdvertisementManager::RequestAd() {
    adsPassed = 0;
    isShowingAds = true;
    Ads::AdsHelper::Interstitial::Show(Ads::EInterstitialPlacement::Unknown, this, [this] {
        isShowingAds = didGoodAction = false;
        hasFirstAdsShown = true;
        answeredInFrame = Engine::Time::FrameCount();
    });
}
