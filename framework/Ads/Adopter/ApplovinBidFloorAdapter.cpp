/*
 * Chooses the interstitial unit from three floor levels and moves to a lower one after repeated
 * failures. The current level is the only thing that selects the unit, and SetNextFloorLevel here
 * only ever lowers it.
 */
#include "framework/Ads/Adopter/ApplovinBidFloorAdapter.h"

#include <array>

#include "engine/Core/Text.h"
#include "engine/Core/Time.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/User.h"

namespace Quillbarn::Ads::Adapter {
namespace {

namespace BuildSetting = BuildTools::BuildSetting;

constexpr int FailuresBeforeSteppingDown = 5;

}  // namespace

ApplovinBidFloorAdapter::ApplovinBidFloorAdapter()
    : MediationAdapter({.name = "ApplovinBidFloorAdapter", .printerName = "Ads.Adapter.ApplovinBidFloor"}) {}

std::string ApplovinBidFloorAdapter::High_InterstitialAdUnitId() {
    return BuildSetting::FLOOR_HIGH_AD_ID();
}

std::string ApplovinBidFloorAdapter::Mid_InterstitialAdUnitId() {
    return BuildSetting::FLOOR_MID_AD_ID();
}

std::string ApplovinBidFloorAdapter::Main_InterstitialAdUnitId() {
    return BuildSetting::FLOOR_MAIN_AD_ID();
}

std::string ApplovinBidFloorAdapter::GetInterstitialAdUnitId() const {
    if (currentLevel == FloorLevel::High) return High_InterstitialAdUnitId();
    return currentLevel == FloorLevel::Mid ? Mid_InterstitialAdUnitId() : Main_InterstitialAdUnitId();
}

// With `_retryAttempt` at 4 nothing changes. From 5 on, each call goes down one level, High to Mid
// and then Mid to Main, where it stays.
void ApplovinBidFloorAdapter::SetNextFloorLevel() {
    if (_retryAttempt < FailuresBeforeSteppingDown) return;
    currentLevel = currentLevel == FloorLevel::High ? FloorLevel::Mid : FloorLevel::Main;
}

void ApplovinBidFloorAdapter::InitializeSdk() {
    // The service must not reload or retry these units by itself, or the floor would never move.
    const std::array units{High_InterstitialAdUnitId(), Mid_InterstitialAdUnitId(), Main_InterstitialAdUnitId()};
    // This setting names all three units in one list before the base starts the SDK; the retry
    // setting follows afterwards, once for each unit.
    Sdk().SetExtraParameter("disable_b2b_ad_unit_ids", Engine::Text::Join(units, ", "));
    MediationAdapter::InitializeSdk();
    for (const std::string& unit : units) {
        Sdk().SetAdExtraParameter(Services::AdFormat::Interstitial, unit, "disable_auto_retries", "true");
    }
}

// Closing a rewarded video starts the interstitial cool-down anew, whatever was left of it.
void ApplovinBidFloorAdapter::OnRewardedVideoClosed() {
    Core::User::SetLastAdTime(Engine::Time::Local());
}

}  // namespace Quillbarn::Ads::Adapter
