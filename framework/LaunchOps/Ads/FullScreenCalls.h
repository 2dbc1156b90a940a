#pragma once

#include <functional>
#include <string_view>

#include "engine/Core/Log.h"
#include "engine/Core/Ref.h"
#include "engine/Platform/Prefs.h"
#include "framework/BuildTools/BuildSetting.h"

// What the interstitial and rewarded calls share.
namespace Quillbarn::LaunchOps::Ads::AdsHelper {

/// Wraps a caller's callback, which may be empty, so that it is skipped once its owner is gone, and so that an error
/// in it cannot keep the call from finishing.
template <class... Args>
std::function<void(Args...)> WhileAlive(Engine::Owner owner, std::function<void(Args...)> callback) {
    return [owner, callback = std::move(callback)](Args... args) {
        if (callback && owner.IsAlive()) Engine::Guarded("ad callback", [&] { callback(args...); });
    };
}

inline bool IsCheatOn(std::string_view key) {
    return BuildTools::BuildSetting::IS_DEV() && Engine::Prefs::GetInt(key) == 1;
}

}  // namespace Quillbarn::LaunchOps::Ads::AdsHelper
