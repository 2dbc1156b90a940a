#include "game/Utils/QuillbarnCoreWrapper.h"

#include <utility>

#include "engine/Platform/Prefs.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/InappReview.h"

namespace QuillbarnCoreWrapper {

using namespace Engine;
using namespace Quillbarn;

void ShowRewardVideo(LaunchOps::Ads::ERewardedPlacement placement, Owner owner, std::function<void(bool)> callback) {
    if (!BuildTools::BuildSetting::IS_DEV()) {
        LaunchOps::Ads::AdsHelper::RewardedVideo::Show(placement, owner, std::move(callback));
    } else if (callback) {
        callback(true);
    }
}

void ShowInappReview() {
    constexpr std::string_view AskedKey = "showed_inappreview";
    if (Prefs::GetInt(AskedKey) != 0) return;
    Core::InappReview::Show();
    Prefs::SetInt(AskedKey, 1);
    Prefs::Save();
}

}  // namespace QuillbarnCoreWrapper
