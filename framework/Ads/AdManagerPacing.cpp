/*
 * Decides whether an interstitial may be shown now, and reports the course of each paced request
 * to analytics. ShowInterstitialByCondition asks CheckInterstitial, which tries the remote switch,
 * the start stage, the cool-down and the request window in that order and stops at the first
 * refusal. The rules are read from the remote configuration at each check. CheckInterstitial is no
 * plain query: a call can use up the exemption of the first interstitial and a place in the
 * window.
 */
#include "engine/Core/Global.h"
#include "engine/Core/Json.h"
#include "engine/Core/Log.h"
#include "engine/Core/Math.h"
#include "engine/Core/Text.h"
#include "engine/Core/Time.h"
#include "engine/Platform/Prefs.h"
#include "framework/Ads/AdManager.h"
#include "framework/Core/AnalyticsV2/AnalyticsSender.h"
#include "framework/Core/AnalyticsV2/EInterstitialAdsFunnel.h"
#include "framework/Core/User.h"
#include "framework/Statics/DataBase.h"
#include "framework/Statics/Model/RemoteConfig.h"
#include "framework/Util/Extensions/CollectionExtensions.h"

namespace Quillbarn::Ads {
namespace {

namespace Log = Engine::Log;
namespace AnalyticsSender = Core::AnalyticsV2::AnalyticsSender;
using enum Core::AnalyticsV2::EInterstitialAdsFunnel;
using Engine::Text::Format;
using Statics::RemoteConfig;
using Util::CollectionExtensions::IntValue;

constexpr std::string_view FirstInterstitialKey = "qb_am_is_ifi";
constexpr int LeastCoolDown = 5;  // seconds

// No timer closes a window. It is replaced when a request arrives after its time has run out, so
// until then these values describe the last window opened.
struct PacingWindow {
    Engine::DateTime _prvTime;
    int _adCounter = 0;
};

// Returns a reference into the configuration row, not a copy.
const std::string& RequiredText(std::string_view key) {
    const auto* row = Statics::DataBase::Get<RemoteConfig>(key);
    if (!row) throw Engine::DataError(Format("The remote configuration has no {0}", key));
    return row->value;
}

int RequiredInt(std::string_view key) {
    return IntValue(RequiredText(key), 0);
}

/// The request that opens a window is not counted, so one more than the configured count passes.
bool FitsWindow() {
    const auto pieces = Engine::Text::Split(RequiredText(RemoteConfig::IS_N_SECSHOW), ';');
    if (pieces.size() < 2) throw Engine::DataError("The remote configuration's IS_N_SECSHOW is not seconds;count");
    const int seconds = IntValue(pieces[0], 0);
    const int count = IntValue(pieces[1], 0);

    auto& window = Engine::Global<PacingWindow>();
    // A window of 30 seconds still holds a request that comes at exactly 30; only a later one
    // opens the next.
    if ((Engine::Time::Local() - window._prvTime).TotalSeconds() > seconds) {
        window = {Engine::Time::Local(), 0};
        return true;
    }
    // With a count of 2, the requests that find the counter at 0 and 1 pass, and the one that
    // finds 2 is refused. Refused requests raise the counter too, so it saturates instead of
    // overflowing.
    if (std::exchange(window._adCounter, Engine::SaturateToInt(window._adCounter + 1LL)) < count) return true;
    Log::Info(Format("[Quillbarn.AdManager.CheckInterstitial] More than {0} impressions were called per {1} seconds.",
                     count, seconds));
    return false;
}

}  // namespace

void AdManager::ShowInterstitialByCondition(std::function<void()> callback, std::string placement) {
    // An empty callback is replaced once here, so each later exit can call it without a test.
    if (!callback) callback = [] {};
    SendFunnelStep(ADFN_ISC_S);
    if (!Enable()) return callback();
    SendFunnelStep(ADFN_ISC_1_CHECK);
    if (placement.empty()) placement = "levelend";

    if (!CheckInterstitial(Core::User::Stage())) {
        // A refused request still starts a load if no ad is ready, so that a later one may find an
        // ad waiting.
        if (!IsInterstitialReady()) LoadInterstitial();
        return callback();
    }

    AnalyticsSender::AdsInterstitialEvent().Start(placement);
    SendFunnelStep(ADFN_ISC_6_TRY);
    // Owns the callback and a copy of the placement, because the answer can arrive after this
    // function has returned. The result event is sent before the caller's callback runs.
    const auto onEnded = [callback = std::move(callback), placement](bool shown) {
        if (shown) {
            SendFunnelStep(ADFN_ISC_E);
            AnalyticsSender::AdsInterstitialEvent().Show(placement);
        } else {
            AnalyticsSender::AdsInterstitialEvent().FailedToShow(placement, {});
        }
        callback();
    };
    ShowInterstitial(onEnded, placement, true);
}

// Each funnel step is sent before its rule is tried, so the last step sent names the rule that
// refused. A stage that is too low, for example, ends the funnel at ADFN_ISC_3_LV.
bool AdManager::CheckInterstitial(int stage) {
    SendFunnelStep(ADFN_ISC_2_ON);
    if (RequiredInt(RemoteConfig::IS_ON) == 0) {
        Log::Info("[Quillbarn.AdManager.CheckInterstitial] Is turned off.");
        return false;
    }

    SendFunnelStep(ADFN_ISC_3_LV);
    if (stage < RequiredInt(RemoteConfig::IS_START_LV)) {
        Log::Info(Format("[Quillbarn.AdManager.CheckInterstitial] Failed to reach the exposure start stage. stage: {0}",
                         Core::User::Stage()));
        return false;
    }

    SendFunnelStep(ADFN_ISC_4_INTER);
    // The first interstitial skips the cool-down. Its mark is spent before the window is checked,
    // so a refusal there uses it up as well.
    if (IsFirstInterstitial()) {
        SetToNotFirstInterstitial();
    } else if (!IsIntervalOver()) {
        return false;
    }

    SendFunnelStep(ADFN_ISC_5_N_N);
    return FitsWindow();
}

bool AdManager::IsFirstInterstitial() {
    // Only the presence of the key counts, not the value stored under it.
    return !Engine::Prefs::HasKey(FirstInterstitialKey);
}

void AdManager::SetToNotFirstInterstitial() {
    Engine::Prefs::SetInt(FirstInterstitialKey, 1);
}

bool AdManager::IsIntervalOver() {
    const int interval = RequiredInt(RemoteConfig::IS_INTERVAL);
    const double timeSec = (Engine::Time::Local() - Core::User::LastAdTime()).TotalSeconds();
    // A configured interval of 30 needs 30 seconds since the last ad, while 0 or a negative one
    // still needs 5.
    const bool over = timeSec >= std::max(LeastCoolDown, interval);
    Log::Info(Format(over ? "[Quillbarn.AdManager.IsIntervalOver] interval is over. timesec: {0},  interval: {1}"
                          : "[Quillbarn.AdManager.IsIntervalOver] During cooldown. timeSec: {0},  interval: {1}",
                     timeSec, interval));
    return over;
}

Engine::DateTime AdManager::PrevTime() {
    return Engine::Global<PacingWindow>()._prvTime;
}

int AdManager::CurrentAdCounter() {
    return Engine::Global<PacingWindow>()._adCounter;
}

}  // namespace Quillbarn::Ads
