#pragma once

#include <functional>

#include "engine/Core/Ref.h"
#include "framework/LaunchOps/Ads/AdsHelper.h"

/// The screens' way to the framework's rewarded ad and review prompt.
namespace QuillbarnCoreWrapper {

/// The callback hears whether the reward was earned, unless its owner is gone or an ad was showing already. A
/// development build shows nothing and grants the reward at once.
void ShowRewardVideo(Quillbarn::LaunchOps::Ads::ERewardedPlacement placement, Engine::Owner owner,
                     std::function<void(bool)> callback);

/// Asks once per installation.
void ShowInappReview();

}  // namespace QuillbarnCoreWrapper
