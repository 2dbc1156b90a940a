/*
 * Passes banner calls on to AdManager and remembers the position given to the first Load. That
 * stored position doubles as the loaded flag: once it is set, further loads do nothing, and until
 * then Show logs an error instead of reaching AdManager.
 */
#include <optional>

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "framework/Ads/AdManager.h"
#include "framework/LaunchOps/Ads/AdsHelper.h"

namespace Quillbarn::LaunchOps::Ads::AdsHelper::Banner {
namespace {

using Quillbarn::Ads::AdManager;

/// Set by the first `Load`.
std::optional<EBannerPosition>& Position() {
    return Engine::Global<std::optional<EBannerPosition>>();
}

}  // namespace

void Load(EBannerPosition position) {
    if (IsLoaded()) return;
    Position() = position;
    using enum AdManager::BannerPosiiton;
    AdManager::LoadBanner(position == EBannerPosition::Bottom ? BOTTOM : TOP);
}

void Show() {
    if (!IsLoaded()) {
        return Engine::Log::Error("[AdsHelper_Banner.Show] 초기화 되지 않았습니다. 초기화를 먼저 진행하세요.");
    }
    AdManager::ShowBanner();
}

void Hide() {
    AdManager::HideBanner();
}

bool IsLoaded() {
    return Position().has_value();
}

bool IsVisibled() {
    return AdManager::IsVisibleBanner();
}

EBannerPosition BannerPositionEnum() {
    // Bottom is also the answer before Load; IsLoaded tells the default from a real choice.
    return Position().value_or(EBannerPosition::Bottom);
}

}  // namespace Quillbarn::LaunchOps::Ads::AdsHelper::Banner
