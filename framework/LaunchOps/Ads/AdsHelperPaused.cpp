/*
 * Shows an app-open ad when the player returns from a long enough pause. Init reads the remote
 * configuration and, if the ad is switched on, creates an object whose controller receives the
 * pause events. A pause stores its time; a resume tests the elapsed time and then the locks before
 * it asks for the ad. The interstitial and rewarded calls hold a lock while they run, so that
 * returning from them brings no second ad.
 */
#include "framework/LaunchOps/Ads/AdsHelperPaused.h"

#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Component.h"
#include "framework/Ads/AppOpenAdManager.h"
#include "framework/Core/User.h"
#include "framework/LaunchOps/Util/StringExtension.h"
#include "framework/Statics/DataBase.h"
#include "framework/Statics/Model/RemoteConfig.h"

namespace Quillbarn::LaunchOps::Ads::AdsHelper::Paused {
namespace {

namespace Log = Engine::Log;
using Engine::Text::Format;
using Statics::RemoteConfig;
using Statics::DataBase::ContainsKey;

struct ResumeAd {
    int lockPlacements = 0;
    bool isInited = false;
    bool isEnabled = false;
    Engine::DateTime lastTimePaused = Engine::Time::Local();
    Engine::DateTime lastTimeShown = Engine::Time::Local();
    float interval = 5;
};

ResumeAd& State() {
    return Engine::Global<ResumeAd>();
}

}  // namespace

class PausedAdController : public Engine::Component {
    void OnPause(bool paused) override {
        // Asked again at each event, because the player's setting can change after Init has
        // created the controller.
        if (Core::User::NoAds()) return Log::Info("NoAds로 인해 Paused 광고를 취소합니다.");
        if (!paused) return Resume();
        SetLastTimePaused(Engine::Time::Local());
        Log::Info("게임 정지");
    }

    static void Resume() {
        const Engine::DateTime now = Engine::Time::Local();
        // A pause exactly as long as the interval is enough: with the default of 5, 4.9 seconds
        // brings no ad and 5.0 goes on to the locks.
        if ((now - LastTimePaused()).TotalSeconds() < Interval()) {
            return Log::Info(Format("The pause was too short for an ad. now: {0},  paused: {1},  interval: {2}",
                                    now.ToString(), LastTimePaused().ToString(), Interval()));
        }
        if (State().lockPlacements != 0) {
            return Log::Info(Format("The resume ad is locked. flags: {0}", State().lockPlacements));
        }
        Quillbarn::Ads::AppOpenAdManager::Instance().ShowAdIfAvailable();
        // Stored whether or not an ad was available.
        SetLastTimeShown(now);
    }
};

ENGINE_COMPONENT(PausedAdController)

void Init() {
    using namespace Util::StringExtension;
    if (IsInited()) return;
    // Without the key the current setting stands, which is off unless SetIsEnabled was called
    // before. Only the value 1 switches the ad on.
    if (ContainsKey<RemoteConfig>(RemoteConfig::PD_ON)) SetIsEnabled(RemoteConfigToInt(RemoteConfig::PD_ON) == 1);
    if (!IsEnabled()) {
        Log::Info("Paused 광고가 비활성화 되어있습니다.");
        return SetIsInited(true);
    }
    if (Core::User::NoAds()) {
        Log::Info("NoAds로 인해 Paused 광고가 비활성화됩니다.");
        return SetIsEnabled(false);
    }
    if (ContainsKey<RemoteConfig>(RemoteConfig::PD_INTERVAL)) {
        SetInterval(RemoteConfigToFloat(RemoteConfig::PD_INTERVAL));
    }
    Engine::Object& object = Engine::Object::Create("PausedAd");
    object.AddComponent<PausedAdController>();
    object.SetKept(true);
}

void SetLock(ELockPlacement placement, bool lockStatus) {
    int& locks = State().lockPlacements;
    // Each placement owns one bit, so holders do not disturb each other: with the interstitial (1)
    // and the video (2) both locked the value is 3, and releasing the interstitial leaves 2, which
    // still blocks the ad.
    locks = lockStatus ? locks | static_cast<int>(placement) : locks & ~static_cast<int>(placement);
    if (!lockStatus && locks == 0) SetLastTimeShown(Engine::Time::Local());
}

bool IsInited() {
    return State().isInited;
}

void SetIsInited(bool value) {
    State().isInited = value;
}

bool IsEnabled() {
    return State().isEnabled;
}

void SetIsEnabled(bool value) {
    State().isEnabled = value;
}

Engine::DateTime LastTimePaused() {
    return State().lastTimePaused;
}

void SetLastTimePaused(Engine::DateTime value) {
    State().lastTimePaused = value;
}

Engine::DateTime LastTimeShown() {
    return State().lastTimeShown;
}

void SetLastTimeShown(Engine::DateTime value) {
    State().lastTimeShown = value;
}

float Interval() {
    return State().interval;
}

void SetInterval(float value) {
    State().interval = value;
}

}  // namespace Quillbarn::LaunchOps::Ads::AdsHelper::Paused
