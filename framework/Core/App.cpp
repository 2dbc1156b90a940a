/*
 * Takes the app from its first object through start-up, pauses and quitting. The first `App`
 * created becomes the singleton and subscribes to the log for error reports; its first frame
 * starts the routine that brings up the services. Pause, resume and quit are passed to the session
 * tracker, and `_isInitialized` holds back the other work of a resume until the services are up.
 */
#include "framework/Core/App.h"

#include "engine/Core/CallStack.h"
#include "engine/Core/Global.h"
#include "engine/Core/Text.h"
#include "engine/Core/Time.h"
#include "engine/Core/Waits.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/Object.h"
#include "framework/Ads/AdManager.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/AnalyticsV2/AnalyticsSender.h"
#include "framework/Core/AnalyticsV2/Session/SessionTimeTracker.h"
#include "framework/Core/SlackLogger.h"
#include "framework/Core/StartUp/StartUp.h"
#include "framework/Core/User.h"
#include "services/CrashLog/CrashLog.h"
#include "services/Service.h"
#include "services/Social/SocialKit.h"

namespace Quillbarn::Core {

using namespace Engine;
using namespace BuildTools;
using namespace AnalyticsV2;
using namespace Analytics::Session;

ENGINE_COMPONENT(App)

namespace {

constexpr double AwayForActivation = 5;  // seconds
constexpr double AwayForPauseAd = 90;

struct State {
    Ref<App> singleton;
};

Ref<App>& Singleton() {
    return Global<State>().singleton;
}

}  // namespace

bool App::IsInitialized() {
    return Singleton() && Singleton()->_isInitialized;
}

void App::RegistDontDestroy() {
    if (!Singleton()) return;
    Singleton()->Object().SetActive(true);
    Singleton()->Object().SetKept(true);
}

std::string App::AppFootTail() const {
    return std::string(Application::Version());
}

// Joins message and stack with nothing between them, so the stack must bring its own leading line
// break, as the one from `InitErrorSender` does.
void App::LogMessageReceiver(std::string_view message, std::string_view stack, LogLevel kind) {
    if (kind < LogLevel::Error) return;
    Services::Get<Services::CrashLog>().Append(std::string(message).append(stack));
    if (BuildSetting::IS_DEV()) SlackLogger::Send(std::string(message), std::string(stack));
}

void App::OnCreate() {
    User::Init(true);
    if (!BuildSetting::IS_DEV() && !BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE()) Log::SetFilter(LogLevel::Error);
    Screen::SetTargetFrameRate(60);
    // A second `App` destroys its object and returns before it can subscribe, so an error is not
    // reported twice.
    if (Singleton()) return Object().Destroy();
    Singleton() = this;
    InitErrorSender();
}

void App::OnFirstFrame() {
    // Keeps an `App` that is not the singleton from running the start-up again.
    if (Singleton() == this) StartRoutine(Start());
}

void App::OnPause(bool pauseStatus) {
    Log::Info(Text::Format("[Quillbarn.App.OnApplicationPause] Begin. pauseStatus: {0}", pauseStatus));
    if (pauseStatus) {
        SessionTimeTracker::Pause();
        _pausedTime = Time::Local();
    } else {
        Resume();
    }
    Log::Info("[Quillbarn.App.OnApplicationPause] End");
}

void App::OnQuit() {
    SessionTimeTracker::Quit();
}

void App::InitErrorSender() {
    if (BuildSetting::IS_DEV()) SlackLogger::Init();
    Log::OnLine().Subscribe(this, [this](LogLevel kind, std::string_view message) {
        // Repeats the receiver's test so that ordinary lines do not cost a call stack.
        if (kind < LogLevel::Error) return;
        // An exception's own calls are gone by the time it is logged; its text tells it from others caught there.
        const std::string_view thrown = kind == LogLevel::Exception ? message : "";
        LogMessageReceiver(message, Text::Format("\n{0}{1}", CallStack(), thrown), kind);
    });
}

// The tracker resumes after any absence. With the app initialised, 5 seconds away does no more, 30
// also activates the social kit if that is ready, and 120 also asks for an interstitial where
// pause ads are enabled.
void App::Resume() {
    SessionTimeTracker::Resume();
    const double away = (Time::Local() - _pausedTime).TotalSeconds();
    if (away <= AwayForActivation || !_isInitialized) return;

    if (auto& social = Services::Get<Services::SocialKit>(); social.IsInitialized()) social.ActivateApp();
    if (Ads::AdManager::EnablePauseAd() && away > AwayForPauseAd) {
        // Sent before the ad is requested, so the event does not depend on whether one is shown.
        AnalyticsSender::AdsInterstitialEvent().Prompt("paused");
        Ads::AdManager::ShowInterstitialByCondition({}, "paused");
    }
}

Routine App::Start() {
    StartUp::Say("Begin");
    Object().SetKept(true);
    co_await NextFrame();
    co_await StartUp::BringUpServices();
    // Set only after the services are up, because `IsInitialized` and `Resume` take it as the sign
    // that they can be used.
    _isInitialized = true;
    co_await NextFrame();

    StartUp::Say("Proc. Foot tail");
    if (!BuildSetting::IS_DEV()) CheckVersion();
    StartUp::Say("End");
    if (BuildSetting::IS_DEV() && !BuildSetting::IS_DeployAll() && !Device::IsEditor()) {
        StartRoutine(StartUp::Co_SendPlayTime());
    }
}

void App::CheckVersion() const {
    // Must stay a named string, because the parts are views into it.
    const std::string version = AppFootTail();
    const std::vector<std::string_view> parts = Text::Split(version, '.');
    if (parts.size() == 3 && parts[2] == "0") return;
    AnalyticsSender::CustomEvent().Send("invalid_ver", {{"version", version}});
    Application::Quit();
}

}  // namespace Quillbarn::Core
