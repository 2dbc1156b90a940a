/*
 * Runs the start-up steps one after another and holds those that have no file of their own.
 * `BringUpServices` is the sequence: plain steps are called through `Guarded` with a frame between
 * them, and longer ones are awaited as routines. Answers from services arrive in callbacks, which
 * set shared flags that the routines poll once a frame. The `State` remembers that Facebook was
 * started and whether the Firebase dependencies are available. The steps for other advertising
 * services and the play-time mark stand apart from the sequence.
 */
#include "framework/Core/StartUp/StartUp.h"

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Core/Time.h"
#include "engine/Core/Waits.h"
#include "engine/Scene/Object.h"
#include "framework/Ads/AdManager.h"
#include "framework/Core/AnalyticsV2/AnalyticsSender.h"
#include "framework/Core/DevelopmentDatabase.h"
#include "framework/Core/StartUp/StartUpState.h"
#include "framework/Statics/DataBase.h"
#include "framework/Statics/Helper.h"
#include "framework/Statics/Parser.h"
#include "framework/Util/Repository/Resource.h"
#include "services/Dependencies/DependencyCheck.h"
#include "services/Service.h"
#include "services/Social/SocialKit.h"

namespace Quillbarn::Core::StartUp {

using namespace Engine;
using Services::SocialKit;

namespace {

constexpr float DependencyBudget = 15;  // seconds of frame time
constexpr float PlayTimeMark = 600;

// A plain function, so that it can be called directly and also be handed to `SocialKit::Init` as
// its callback.
void ActivateApp() {
    Services::Get<SocialKit>().ActivateApp();
}

}  // namespace

void Say(std::string_view text) {
    Log::Info(std::string("[Quillbarn.App.Start] ").append(text));
}

Routine BringUpServices() {
    // Facebook has to come before the advertiser tracking step below, which changes nothing while
    // the social kit is not initialised.
    for (const auto step : {InitSessionManager, InitAdjust, InitFacebook}) {
        Guarded("Start-up", step);
        co_await NextFrame();
    }
    co_await Co_InitStatics();
    for (const auto step : {InitAudioManager, InitAnalytics}) {
        Guarded("Start-up", step);
        co_await NextFrame();
    }
    co_await Co_InitAdManager();
    co_await NextFrame();
    co_await NextFrame();
    SetAdvertiserTrackingEnabled(true);
    co_await NextFrame();
    UpdateRemoteConfigWithGameAnalytics();
    co_await NextFrame();
    co_await Co_UpdateRemoteConfigWithByteBrew();
    co_await Co_InitMobileNotification();
    co_await NextFrame();
    Say("Proc Init Firebase. Begin");
    co_await InitFirebase();
    Say("Proc Init Firebase. End");
}

void InitFacebook() {
    // The mark means that initialisation was asked for, not that it has finished. A second call
    // does nothing, even while the first is still waiting for its callback.
    if (Global<State>()._initFB) return;
    Say("Proc Facebook. Begin");
    if (SocialKit& social = Services::Get<SocialKit>(); social.IsInitialized()) {
        ActivateApp();
    } else {
        social.Init(ActivateApp);
    }
    Say("Proc Facebook. End");
    Global<State>()._initFB = true;
}

Routine Co_InitStatics() {
    using namespace Statics;
    Say("Proc Statics. Begin");
    const auto& makers = Global<ParserRegistry>().makers;
    const auto maker = makers.find(Parser::TypeName);
    // A missing parser is logged and ends this step only. The sequence goes on, with the database
    // not marked as initialised.
    if (maker == makers.end()) {
        Log::Error("[Quillbarn.App.Start] Proc Statics. Fail. Quillbarn.Statics.Parser is null");
        co_return;
    }
    Helper::Init(maker->second());
    // The database is marked only when loading succeeds. The "End" line below says that `Load` has
    // returned, not that the data is there.
    Helper::Load([](bool loaded) {
        if (loaded) DataBase::SetInitialized();
    });
    Say("Proc Statics. End");
}

void InitAudioManager() {
    Say("Proc AudioManager. Use CustomSoundManager");
}

void InitAnalytics() {
    Say("Proc Analytics v2. Begin");
    AnalyticsV2::AnalyticsSender::Init();
    Say("Proc Analytics v2. End");
}

Routine Co_InitAdManager() {
    Say("Proc AdManager. Begin");
    const SharedFlag done = NewFlag();
    Ads::AdManager::Init([done] { *done = true; });
    // This wait has no budget, so the steps after it depend on `AdManager::Init` calling back, on
    // failure as well.
    co_await Until([&] { return done->load(); });
    Say("Proc AdManager. End");
}

void SetAdvertiserTrackingEnabled(bool enabled) {
    Say(Text::Format("Proc Advertiser Tracking. Facebook. enabled: {0}. Begin", enabled));
    // When the kit is not ready the setting is skipped and not kept for later, though both log
    // lines are written.
    if (SocialKit& social = Services::Get<SocialKit>(); social.IsInitialized()) {
        social.SetAdvertiserTrackingEnabled(enabled);
    }
    Say(Text::Format("Proc Advertiser Tracking. Facebook. enabled: {0}. End", enabled));
    Say(Text::Format("Proc Advertiser Tracking. AudienceNetwork. enabled: {0}. Not USE", enabled));
}

void UpdateRemoteConfigWithGameAnalytics() {
    Say("Proc Update RemoteConfig. with GA. Not USE");
}

Routine Co_InitMobileNotification() {
    Say("Proc MobileNotification. Not USE");
    co_return;
}

Routine InitFirebase() {
    using Services::DependencyStatus;
    const SharedFlag answered = NewFlag();
    // The callback gets its own shares of both flags and refers to nothing in this routine's
    // frame. An answer after the timeout can therefore still update `dependenciesAvailable`.
    const SharedFlag available = Global<State>().dependenciesAvailable;
    // The result is stored before `answered` is set, so whoever sees the answer also sees the
    // result that belongs to it.
    Services::Get<Services::DependencyCheck>().Check([answered, available](DependencyStatus status) {
        *available = status == DependencyStatus::Available;
        if (!*available) Log::Error(Text::Format("Could not resolve all Firebase dependencies {0}", status));
        *answered = true;
    });
    // The frame's time is taken off before the wait, and only a budget below 0 gives up. With
    // frames of 0.5 s, 30 of them bring 15 down to exactly 0, and the 31st pass ends the routine.
    for (float budget = DependencyBudget; !*answered;) {
        budget -= Time::Delta();
        if (budget < 0) co_return;
        co_await NextFrame();
    }
    co_await NextFrame();
}

Routine Co_SendPlayTime() {
    co_await Seconds(PlayTimeMark);
    DevelopmentDatabase::RaiseFlag("test_log");
}

void LoadAppOpenAd() {
    Say("Proc AppOpenAd. Not USE");
}

void LoadAudioAd() {
    Say("Proc AudioAd. Not USE");
}

void InitAnzu() {
    Say("Proc Anzu. Begin");
    constexpr std::string_view ServiceTemplate = "AnzuSDK";
    // The template is checked before it is fetched, so the log tells a missing template from one
    // that could not be had. The scene gets a kept copy, not the template itself.
    if (!Templates::Exists(ServiceTemplate)) return Say("Proc Anzu. STOP. failed to load AnzuSDK");
    const Object* original = Util::FindTemplate(ServiceTemplate);
    if (!original) return Say("Proc Anzu. STOP. failed to instaintiate AnzuSDK");
    Instantiate(*original).SetKept(true);
    Say("Proc Anzu. End");
}

}  // namespace Quillbarn::Core::StartUp
