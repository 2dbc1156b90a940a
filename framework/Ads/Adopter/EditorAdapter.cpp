/*
 * Both kinds of full-screen request become a delayed routine that owns its callback and reports
 * success; placement, waiting and time limit are ignored.
 */
#include "framework/Ads/Adopter/EditorAdapter.h"

#include "engine/Core/Time.h"
#include "framework/Ads/Timer.h"
#include "framework/Core/User.h"

namespace Quillbarn::Ads::Adapter {
namespace {

constexpr float AdLength = 1;  // seconds

}  // namespace

void EditorAdapter::ShowInterstitial(InterstitialCallback callback, const std::string&, bool, float) {
    routines.Start(CallAfter(AdLength, [callback = std::move(callback)] {
        if (callback) callback(true);
    }));
}

void EditorAdapter::ShowRewardedVideo(RewardedCallback callback, const std::string&, bool, float) {
    routines.Start(CallAfter(AdLength, [callback = std::move(callback)] {
        // Moved before the answer, so the callback already sees the new time.
        Core::User::SetLastAdTime(Engine::Time::Local());
        if (callback) callback(Code::REWARED);
    }));
}

}  // namespace Quillbarn::Ads::Adapter
