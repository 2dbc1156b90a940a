/*
 * Starts the analytics on first use and hands out one delegator for each kind of event. An
 * accessor goes through Ready(), which runs Init(): it loads the settings, prepares the
 * delegators, starts the gameplay analytics service, and then sends the first-open event and sets
 * the cohort. The delegators and settings live in one global Sender, while what must outlast a
 * run, the sent marks and the first version, is kept in the preferences. Settings() and
 * OnApplicationPause() do not start anything.
 */
#include "framework/Core/AnalyticsV2/AnalyticsSender.h"

#include "engine/Assets/Settings.h"
#include "engine/Core/Log.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Prefs.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/AnalyticsV2/AnalyticsV2Settings.h"
#include "framework/Core/AnalyticsV2/DebugLogger.h"
#include "framework/Core/AnalyticsV2/Delegator/AdKindDelegators.h"
#include "framework/Core/AnalyticsV2/Delegator/DesignEventDelegator.h"
#include "framework/Core/AnalyticsV2/Delegator/FunnelEventDelegator.h"
#include "framework/Core/AnalyticsV2/Delegator/MobileNotificationEventDelegate.h"
#include "framework/Core/AnalyticsV2/Delegator/PaymentEventDelegator.h"
#include "framework/Core/AnalyticsV2/Delegator/ResourceEventDelegator.h"
#include "framework/Core/AnalyticsV2/Delegator/StageEventDelegator.h"
#include "framework/Core/AnalyticsV2/Handlers/AdjustHelper.h"
#include "services/Ads/AdMediation.h"
#include "services/Service.h"

namespace Quillbarn::Core::AnalyticsV2::AnalyticsSender {
namespace {

using namespace Delegator;
namespace Log = Engine::Log;
namespace Prefs = Engine::Prefs;
using Services::GameplayAnalytics;

// Holds the delegators by value, so the references that the accessors return are good for as long
// as this object lives.
struct Sender {
    StageEventDelegator _stageEventDelegator;
    OpenAdEventDelegator _openAdEventDelegator;
    InterstitialEventDelegator _interstitialEventDelegator;
    RewardedEventDelegator _rewardedEventDelegator;
    BannerEventDelegator _bannerEventDelegator;
    NativeAdEventDelegator _nativeAdEventDelegator;
    ResourceEventDelegator _resourceEventDelegator;
    FunnelEventDelegator _funnelEventDelegator;
    CustomEventDelegator _customEventDelegator;
    PaymentEventDelegator _paymentEventDelegator;
    DesignEventDelegator _designEventDelegator;
    MobileNotificationEventDelegate _mobileNotificationEventDelegate;
    std::optional<AnalyticsV2Settings> _settings;
    bool isInited = false;

    void CreateDelegators() {
        const std::initializer_list<IEventDelegator*> delegators{
            &_stageEventDelegator,    &_openAdEventDelegator, &_interstitialEventDelegator,
            &_rewardedEventDelegator, &_bannerEventDelegator, &_nativeAdEventDelegator,
            &_resourceEventDelegator, &_funnelEventDelegator, &_customEventDelegator,
            &_paymentEventDelegator,  &_designEventDelegator, &_mobileNotificationEventDelegate};
        // A new delegator has to be added to the list above as well as to the members, or it is
        // handed out without its Init() having run. Release() comes first, so the pass can be
        // repeated over the same objects.
        for (IEventDelegator* delegator : delegators) {
            delegator->Release();
            delegator->Init();
        }
    }
};

Sender& State() {
    return Engine::Global<Sender>();
}

// Even the first mere request for a delegator can therefore start the service and send the
// first-open event.
Sender& Ready() {
    Init();
    return State();
}

void LoadSettings() {
    auto& settings = State()._settings;
    if (settings) return Log::Info("<color=#ff8855>[AnalyticsV2.Sender.LoadSettings]</color> already loaded.");
    settings = Engine::Settings::Load<AnalyticsV2Settings>("Quillbarn/AnalyticsV2Settings");
    // The failure does not stop Init(). The slot stays empty and Settings() answers with the
    // defaults.
    if (!settings) return Log::Error("[AnalyticsV2.Sender.LoadSettings] 셋팅 파일을 로드하지 못했습니다.");
    Log::Info("<color=#ff8855>[AnalyticsV2.Sender.LoadSettings]</color> 셋팅 파일 로드에 성공했습니다.");
}

void SendFirstOpenEvent() {
    const auto token = AdjustEventSettings::Instance().TryGetFirstOpenEventToken(EFirstOpenStyle::App);
    // The token itself is the key of the sent mark, so a different token in the settings counts as
    // a new event and is sent once more.
    if (!token || IsSendedEvent(*token)) return;
    // Marked before it is sent, so the event goes out at most once for a token; a send that fails
    // is not repeated at the next start.
    SetSendedEvent(*token);
    DebugLogger::Log("Sender", "SendFirstOpenEvent", "token: " + *token);
    Handlers::AdjustHelper::trackEvent(*token);
}

/// An installation is new for as long as it runs the version that it first started with.
void SetCohortDimension() {
    const std::string& version = Engine::Application::Version();
    // The current version is also the default, so a first run compares equal and is NEW. Started
    // with 1.0 and updated to 1.1, the stored 1.0 differs and gives OLD.
    const bool isNew = Prefs::GetString("C_V", version) == version;
    Services::Get<GameplayAnalytics>().SetFirstCustomDimension(isNew ? "NEW" : "OLD");
    // Written only while new. Storing 1.1 after the update would make the installation NEW again
    // at the next start.
    if (isNew) Prefs::SetString("C_V", version);
}

}  // namespace

void Init() {
    if (IsInited()) return;
    LoadSettings();
    State().CreateDelegators();

    auto& service = Services::Get<GameplayAnalytics>();
    service.SetReportsBuildNumber(true);
    service.Initialize();
    service.SubscribeToImpressions(Services::Get<Services::AdMediation>());

    SendFirstOpenEvent();
    SetCohortDimension();
    // Set last, so the guard at the top does not yet hold during the steps above. Code that they
    // call must not use an accessor that goes through Ready(), since that would enter Init()
    // again.
    State().isInited = true;
}

bool IsInited() {
    return State().isInited;
}

const AnalyticsV2Settings& Settings() {
    // A static object, so that a reference can be returned when nothing is loaded. A reference
    // taken before Init() keeps showing these defaults after the load, so ask again rather than
    // hold on to it.
    static const AnalyticsV2Settings defaults;
    return State()._settings ? *State()._settings : defaults;
}

StageEventDelegator& StageEvent() {
    return Ready()._stageEventDelegator;
}

// The five ad accessors return the common base type, so callers report each kind of ad through the
// same interface.
AdsEventDelegator& AdsAppOpen() {
    return Ready()._openAdEventDelegator;
}

AdsEventDelegator& AdsInterstitialEvent() {
    return Ready()._interstitialEventDelegator;
}

AdsEventDelegator& AdsRewardedVideoEvent() {
    return Ready()._rewardedEventDelegator;
}

AdsEventDelegator& AdsBannerEvent() {
    return Ready()._bannerEventDelegator;
}

AdsEventDelegator& NativeAdEvent() {
    return Ready()._nativeAdEventDelegator;
}

ResourceEventDelegator& ResourceEvent() {
    return Ready()._resourceEventDelegator;
}

FunnelEventDelegator& FunnelEvent() {
    return Ready()._funnelEventDelegator;
}

CustomEventDelegator& CustomEvent() {
    return Ready()._customEventDelegator;
}

PaymentEventDelegator& PaymentEvent() {
    return Ready()._paymentEventDelegator;
}

DesignEventDelegator& DesignEvent() {
    return Ready()._designEventDelegator;
}

MobileNotificationEventDelegate& MobileNotificationEvent() {
    return Ready()._mobileNotificationEventDelegate;
}

// Goes straight to the service without Ready(), so a pause that comes before the first event does
// not start the analytics. True pauses the timer for the placement and false resumes it.
void OnApplicationPause(bool pauseStatus, const std::string& placement) {
    if (pauseStatus) {
        Services::Get<GameplayAnalytics>().PauseTimer(placement);
    } else {
        Services::Get<GameplayAnalytics>().ResumeTimer(placement);
    }
}

bool IsSendedEvent(const std::string& eventName) {
    // Only a stored 1 counts as sent.
    return Prefs::GetInt(eventName) == 1;
}

void SetSendedEvent(const std::string& eventName) {
    // The name is used as a preference key without a prefix, so it must not collide with another
    // key such as "C_V".
    Prefs::SetInt(eventName, 1);
}

}  // namespace Quillbarn::Core::AnalyticsV2::AnalyticsSender
