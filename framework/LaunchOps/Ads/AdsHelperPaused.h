#pragma once

#include "engine/Core/DateTime.h"

/// The ad that greets a player who returns after a pause. The remote configuration switches it on.
namespace Quillbarn::LaunchOps::Ads::AdsHelper::Paused {

/// Flags. Each is something that sends the app to the background by itself, and so must not be followed by an ad.
enum class ELockPlacement { None = 0, AdsInterstitial = 1, AdsRewardedVideo = 2, InAppPurchase = 4 };

/// Call it once.
void Init();
void SetLock(ELockPlacement placement, bool lockStatus);

/// Whether `Init` ended with the ad switched off.
bool IsInited();
void SetIsInited(bool value);
bool IsEnabled();
void SetIsEnabled(bool value);

Engine::DateTime LastTimePaused();
void SetLastTimePaused(Engine::DateTime value);
/// When the ad was last allowed, or the last lock released.
Engine::DateTime LastTimeShown();
void SetLastTimeShown(Engine::DateTime value);
/// The shortest pause that earns an ad, in seconds.
float Interval();
void SetInterval(float value);

}  // namespace Quillbarn::LaunchOps::Ads::AdsHelper::Paused
