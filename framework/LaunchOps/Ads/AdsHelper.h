#pragma once

#include <functional>
#include <string>

#include "engine/Core/Enum.h"
#include "engine/Core/Ref.h"

namespace Quillbarn::LaunchOps::Ads {

enum class EBannerPosition { Top, Bottom };

/// The members' names are the placements that analytics sees.
enum class EInterstitialPlacement { Unknown };
ENGINE_ENUM(EInterstitialPlacement, Unknown)

enum class ERewardedPlacement { Unknown, Inventory, AdsPopup };
ENGINE_ENUM(ERewardedPlacement, Unknown, Inventory, AdsPopup)

/// The ad calls that game code makes. A callback or listener is skipped once its owner is gone. Main thread only.
namespace AdsHelper {

namespace Banner {

/// Only the first call of a run does anything.
void Load(EBannerPosition position);
void Show();
void Hide();

/// Whether `Load` was called.
bool IsLoaded();
bool IsVisibled();
EBannerPosition BannerPositionEnum();

}  // namespace Banner

namespace Interstitial {

/// Asks for an interstitial under the pacing rules. `doneCallback` runs when the attempt ends, which may be inside
/// this call and is within 30 seconds.
void Show(EInterstitialPlacement placement, Engine::Owner owner, std::function<void()> doneCallback);
/// As `Show`, with the chance in per cent that the remote configuration holds under `probKey`.
void ShowWithProb(EInterstitialPlacement placement, const std::string& probKey, Engine::Owner owner,
                  std::function<void()> doneCallback);

/// Whether an ad is loaded and the cool-down would let it through.
bool IsAdReady();
/// The remote cool-down in seconds.
float Interval();

bool HasNoAds();
void SetHasNoAds(bool noAds);
/// A development build's switch that answers without an ad.
bool IsOnSkippedCheat();
void SetIsOnSkippedCheat(bool on);

/// Listeners hear the end of every attempt.
void AddListner(Engine::Owner owner, std::function<void()> listener);
void RemoveListner(Engine::Owner owner);

}  // namespace Interstitial

namespace RewardedVideo {

/// Shows a video, waiting up to 5 seconds for one, and tells `doneCallback` whether the reward was earned.
/// A call made while `IsShowing` is dropped without an answer.
void Show(ERewardedPlacement placement, Engine::Owner owner, std::function<void(bool)> doneCallback);
/// As `Show`, with `extInfo` joined to the placement, and regardless of `IsShowing`.
void ShowWithExt(ERewardedPlacement placement, const std::string& extInfo, Engine::Owner owner,
                 std::function<void(bool)> doneCallback);
bool IsShowing();

/// A development build's switch that rewards without an ad.
bool IsOnSkippedCheat();
void SetIsOnSkippedCheat(bool on);

/// Listeners hear every earned reward.
void AddListner(Engine::Owner owner, std::function<void()> listener);
void RemoveListner(Engine::Owner owner);

}  // namespace RewardedVideo

}  // namespace AdsHelper
}  // namespace Quillbarn::LaunchOps::Ads
