/*
 * Adjusts the interstitial cool-down around rewarded videos by moving the stored time of the last
 * ad. The start hook notes when a video began, and the close hook uses that to choose the new
 * time. AdManager's interval check counts from the same stored time, so moving it forward
 * lengthens the wait and moving it back shortens it.
 */
#include "framework/Ads/Adopter/ApplovinAdapter.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Core/Time.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/User.h"
#include "framework/LaunchOps/Util/StringExtension.h"
#include "framework/Statics/DataBase.h"
#include "framework/Statics/Model/RemoteConfig.h"

namespace Quillbarn::Ads::Adapter {
namespace {

namespace User = Core::User;
using Engine::DateTime;
using Engine::TimeSpan;
using Engine::Text::Format;
using LaunchOps::Util::StringExtension::RemoteConfigToInt;
using Statics::RemoteConfig;

int InterstitialInterval() {
    return RemoteConfigToInt(RemoteConfig::IS_INTERVAL);
}

// Style A needs both a row with its interval and a switch of exactly 1; otherwise it is off.
bool EnabledInterstitialIntervalWithA() {
    return Statics::DataBase::ContainsKey<RemoteConfig>(RemoteConfig::IS_ITV_A) &&
           RemoteConfigToInt(RemoteConfig::IS_ITV_A_ON) == 1;
}

int InterstitialStyleAInterval() {
    return EnabledInterstitialIntervalWithA() ? RemoteConfigToInt(RemoteConfig::IS_ITV_A) : 0;
}

// Never negative: when `to` lies before `from`, the result is 0.
float SecondsFrom(DateTime from, DateTime to) {
    return std::max(0.f, static_cast<float>((to - from).TotalSeconds()));
}

// With an interval of 30 and an ad 20 seconds ago this gives 10, and after 30 seconds it gives 0.
// It feeds log lines only and decides nothing.
float RemainingInterstitialCooltime() {
    return SecondsFrom(Engine::Time::Local(), User::LastAdTime() + TimeSpan::FromSeconds(InterstitialInterval()));
}

void LogClosed(const std::string& text) {
    Engine::Log::Info("[Quillbarn.ApplovinAdapter.RewardedVideoAdClosedEvent] " + text);
}

}  // namespace

// The start time is set to the moment of construction, so it holds a real time even before a first
// video.
ApplovinAdapter::ApplovinAdapter()
    : MediationAdapter({.name = "ApplovinAdapter",
                        .printerName = "Ads.Adapter.Applovin",
                        .reportsErrorText = true,
                        .interstitialTraces = {"QB_IS_LOAD", "QB_IS_SHOW", "QB_IS_COMPLETE"},
                        .rewardedTraces = {"QB_RV_LOAD", "QB_RV_SHOW", "QB_RV_COMPLETE"}}),
      _rvDisplayStartTime(Engine::Time::Local()) {}

std::string ApplovinAdapter::InterstitialAdUnitId() const {
    return BuildTools::BuildSetting::INTERSTITIAL_AD_ID();
}

// Notes the start for both ways into a video, with or without a wait for loading; ApplyStyleA
// measures from it at closing.
void ApplovinAdapter::OnRewardedVideoStarted(bool afterWait) {
    _rvDisplayStartTime = Engine::Time::Local();
    Engine::Log::Info(Format("[Quillbarn.ApplovinAdapter.ShowRewardedVideo] {0} | startTime: {1}, is cooltime: {2}",
                             afterWait ? "after try load" : "adReady", _rvDisplayStartTime.ToString(),
                             RemainingInterstitialCooltime()));
}

void ApplovinAdapter::OnRewardedVideoClosed() {
    LogClosed("PROC | Interval A");
    const bool on = EnabledInterstitialIntervalWithA();
    Engine::Log::Info(
        Format("[Quillbarn.ApplovinAdapter.RewardedVideoAdCloseEvent]  - info | interval: {0},  ITV-A ON: {1},  ITV-A "
               "value: {2}",
               InterstitialInterval(), on, InterstitialStyleAInterval()));
    if (on) return ApplyStyleA(InterstitialInterval(), InterstitialStyleAInterval());
    LogClosed(" - disabled Style A");
    // Without Style A the whole cool-down starts again at the moment of closing.
    User::SetLastAdTime(Engine::Time::Local());
}

// Takes an interval of 60 and a styleA of 20. A video begun 40 seconds after the last ad sets that
// time to 40 seconds before now, which leaves 20 to wait. One begun after 10 seconds and watched
// for 30 moves it forward by 30, which leaves 50, as when the video began.
void ApplovinAdapter::ApplyStyleA(int interval, int styleA) const {
    const DateTime now = Engine::Time::Local();
    const DateTime before = User::LastAdTime();
    // Measured up to the video's start, so its length has no say in which branch is taken.
    const float elapsed = SecondsFrom(before, _rvDisplayStartTime);
    LogClosed(Format(" - has Style A | elapsed: {0},  startTime: {1},  now: {2}", elapsed,
                     _rvDisplayStartTime.ToString(), now.ToString()));

    // Exactly half still takes the other branch. Multiplying by 0.5 keeps the fraction, so half of
    // 5 is 2.5.
    if (elapsed > interval * 0.5) {
        // Past half of the cool-down: it now ends styleA seconds from here.
        User::SetLastAdTime(now + TimeSpan::FromSeconds(styleA) - TimeSpan::FromSeconds(interval));
        LogClosed(Format(" - run Style A | now: {0},  lastAdTime: {1},  cooltime: {2}", now.ToString(),
                         User::LastAdTime().ToString(), RemainingInterstitialCooltime()));
    } else {
        // Early in the cool-down: the time spent watching does not count towards it.
        User::SetLastAdTime(before + (now - _rvDisplayStartTime));
        LogClosed(Format(" - run Org Value | now: {0},  before-LastAdTime: {1},  after-LastAdTime: {2},  cooltime: {3}",
                         now.ToString(), before.ToString(), User::LastAdTime().ToString(),
                         RemainingInterstitialCooltime()));
    }
}

}  // namespace Quillbarn::Ads::Adapter
