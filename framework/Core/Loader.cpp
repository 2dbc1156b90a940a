/*
 * Runs the opening screen as one coroutine, Start, which picks a logo set, awaits CO_Loading and
 * then announces completion. CO_Loading goes through logo animation, fade, app startup, scene
 * load, ad wait and a quick finish, in that order. From startup on, these steps share
 * loadingTimer, which updateGauge counts down from 5 seconds and turns into the width of the bar.
 * The done flag and the completion event live in global state, so they can be read after the
 * component has destroyed itself.
 */
#include "framework/Core/Loader.h"

#include "engine/Animation/Animator.h"
#include "engine/Core/Global.h"
#include "engine/Core/Random.h"
#include "engine/Core/Text.h"
#include "engine/Core/Time.h"
#include "engine/Core/Waits.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Input.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/Scenes.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/UI.h"
#include "framework/Ads/AdManager.h"
#include "framework/Ads/AdTestUI.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/AnalyticsV2/AnalyticsSender.h"
#include "framework/Core/App.h"
#include "framework/Core/Performance/QbPerformanceTracker.h"

namespace Quillbarn::Core {

using namespace Engine;
using namespace BuildTools;

ENGINE_COMPONENT(Loader)

namespace {

constexpr std::string_view Trace = "QB_Loader";
constexpr float LoadingTime = 5;  // seconds
constexpr float LongestAdWait = 7;
constexpr float FadeLogInterval = 5;
constexpr float FinishSpeed = 5;
constexpr float EmptyGaugeWidth = 15;

struct State {
    bool _isDone = false;
    Event<> onLoadComplete;
};

void Say(std::string_view function, std::string_view text) {
    Log::Info(Text::Format("[Quillbarn.Loader.{0}] {1}", function, text));
}

void ShowLogoSet(CanvasGroup& set, bool shown) {
    set.Object().SetActive(shown);
    set.SetAlpha(shown ? 1 : 0);
}

void Raise(UIRect& logo, float distance) {
    logo.SetAnchoredPosition(logo.AnchoredPosition() + Vec2(0, distance));
}

}  // namespace

bool Loader::IsDone() {
    return Global<State>()._isDone;
}

Event<>& Loader::OnLoadComplete() {
    return Global<State>().onLoadComplete;
}

void Loader::OnEnable() {
    Log::Info("[Quillbarn.Loader.OnEnable]");
}

void Loader::OnFirstFrame() {
    StartRoutine(Start());
}

void Loader::OnFrame() {
    // A mouse is only one finger, so a key does as well as three.
    const bool asked = Input::Fingers().size() > 2 || Input::KeyWentDown(Key::T);
    if (asked && BuildSetting::IS_DEV()) Ads::AdTestUI::Create();
}

void Loader::OnDisable() {
    Log::Info("[Quillbarn.Loader.OnDisable]");
}

void Loader::OnDestroy() {
    Say("OnDestroy", "Begin");
    // Development builds leave here, so they send no event.
    if (BuildSetting::IS_DEV()) return;
    const std::string& version = Application::Version();
    // The last part of the version decides: 1.4.3 sends the event, 1.4.0 does not.
    if (Text::ParseInt(Text::Split(version, '.').back()) != 0) {
        AnalyticsV2::AnalyticsSender::CustomEvent().Send("last_promo_fail", {{"version", version}});
    }
    Say("OnDestroy", "End");
}

Routine Loader::Start() {
    QbPerformanceTracker::StartTrace(Trace);
    Say("Start", "Begin");
    // The object has to survive the scene load in CO_Loading, because this coroutine still has
    // work to do after it.
    Object().SetKept(true);
    if (Screen::IsLandscape()) FitLandscape();

    const bool hasPartner = ShowPartnerLogo();
    ShowLogoSet(*_logoQuillbarnOnly._canvasGroup, !hasPartner);
    ShowLogoSet(*_logoWithParnter._canvasGroup, hasPartner);

    Say("Start", "Proc Co_Loading");
    if (hasPartner) {
        co_await CO_Loading(_logoWithParnter._canvasGroup,
                            {_logoWithParnter._quillbarn._animator, _logoWithParnter._partner._animator});
    } else {
        co_await CO_Loading(_logoQuillbarnOnly._canvasGroup, {_logoQuillbarnOnly._quillbarn._animator});
    }

    Say("Start", "Invoke onload complete");
    // Handlers run while IsDone is still false, and are then dropped. The order matters to code
    // that checks the flag first and subscribes otherwise.
    OnLoadComplete().Raise();
    OnLoadComplete().Clear();
    Say("Start", "isDone TRUE");
    Global<State>()._isDone = true;
    QbPerformanceTracker::StopTrace(Trace);
    AfterProc();
    Say("Start", "End");
}

void Loader::FitLandscape() {
    _canvasScaler->SetReferenceResolution({1280, 720});
    _bgRtf->SetOffsets({-300, -600}, {300, 600});
    _bar->SetLocalScale(Vec3(0.6f));
    Raise(*_logoWithParnter._quillbarn._rtfSelf, -50);
    Raise(*_logoWithParnter._partner._rtfSelf, 50);
    Engine::UI::UpdateLayout();
}

bool Loader::ShowPartnerLogo() {
    if (BuildSetting::PartnerLogo().empty()) return false;
    Asset<Sprite> picture;
    Guarded("The partner's logo", [&] { picture = Asset<Sprite>::Load(BuildSetting::PartnerLogo()); });
    // If no picture comes out of the load, Start falls back to the Quillbarn logo alone.
    if (!picture) return false;

    // Works on a copy, so that adding the main logo leaves the field unchanged.
    std::vector<Ref<Image>> images = _logoWithParnter._partner._subLogos;
    images.push_back(_logoWithParnter._partner._mainLogo);
    for (const Ref<Image>& image : images) {
        image->SetSprite(picture);
        image->SetNativeSize();
    }
    return true;
}

Routine Loader::CO_Loading(Ref<CanvasGroup> logoCanvasGroup, Animators animators) {
    Say("CO_Loading", "Begin");
    loadingTimer = LoadingTime;
    // The laid-out size has to be read before updateGauge first changes it, as it is the target of
    // the later widths.
    fullGauge = _loadingGauge->SizeDelta();
    co_await NextFrame();

    Say("CO_Loading", "Proc. UI Directing");
    for (const Ref<Animator>& animator : animators) animator->Play("Logo");
    co_await Seconds(1);
    Say("CO_Loading", "Proc. UI Alpha Directing");
    co_await FadeOut(logoCanvasGroup);

    Say("CO_Loading", "Proc. Bar Show");
    _bar->SetActive(true);
    // Taking off 0 seconds just sizes the bar: with a full timer it is 15 wide.
    updateGauge(0);
    ShowMessage();
    // The fade can end past 1, say at 1.02 with an alpha of -0.02, so the alpha is set to exactly
    // 0.
    logoCanvasGroup->SetAlpha(0);
    // Startup has no time limit here, and the next scene waits for it. The time counts towards the
    // 5 seconds: after 2 seconds of startup, 3 remain for the ad.
    while (!App::IsInitialized()) {
        updateGauge(Time::Delta());
        co_await NextFrame();
    }

    Scenes::Load(NextSceneIdx);
    Say("CO_Loading", "Proc. AD_MONETIZATION");
    // An interstitial that is ready ends the wait early; a used-up loading timer skips it
    // altogether.
    for (float adTimer = LongestAdWait; !Ads::AdManager::IsInterstitialReady() && loadingTimer > 0 && adTimer > 0;) {
        adTimer -= Time::Delta();
        updateGauge(Time::Delta());
        co_await NextFrame();
    }

    Say("CO_Loading", "Proc. finish timer");
    // What is left runs off at five times the speed, so 3 seconds take 0.6.
    while (loadingTimer > 0) {
        updateGauge(FinishSpeed * Time::Delta());
        co_await NextFrame();
    }
    // The last step can overshoot 0, so the full size is set outright.
    _loadingGauge->SetSizeDelta(fullGauge);
    co_await NextFrame();
    Say("CO_Loading", "End.");
}

Routine Loader::FadeOut(Ref<CanvasGroup> logoCanvasGroup) {
    // The line comes again every few seconds of real time, which shows up a fade stalled by a time scale of 0.
    float logTimer = FadeLogInterval;
    for (float progress = 0; progress <= 1;) {
        if (logTimer >= FadeLogInterval) {
            logTimer -= FadeLogInterval;
            Say("Co_Loading.DirectingWhile", Text::Format("timescale: {0}", Time::Scale()));
        }
        logTimer += Time::UnscaledDelta();
        progress += Time::Delta();
        logoCanvasGroup->SetAlpha(1 - progress);
        co_await NextFrame();
    }
}

void Loader::ShowMessage() {
    // Hidden first, so that both early returns leave no message on the screen.
    _loadingMessage->Object().SetActive(false);
    const SystemLanguage language = App::Language();
    const std::vector<Message>& messages = language == SystemLanguage::Japanese ? _loadingMessageSprites_jp
                                           : language == SystemLanguage::Korean ? _loadingMessageSprites_kr
                                                                                : _loadingMessageSprites;
    // An empty list for the language shows nothing; there is no fallback to the general list.
    if (messages.empty()) return;
    const Message& message = Random().Pick(messages);
    if (!message.picture) return;
    _loadingMessage->Object().SetActive(true);
    _loadingMessage->SetSprite(message.picture);
    if (_loadingCaption) _loadingCaption->SetText(message.caption);
}

void Loader::updateGauge(float seconds) {
    loadingTimer -= seconds;
    // With a full width of 515 and 2.5 of the 5 seconds left, the factor is 0.5 and the bar 265
    // wide.
    _loadingGauge->SetSizeDelta(Lerp(Vec2(EmptyGaugeWidth, fullGauge.y), fullGauge, 1 - loadingTimer / LoadingTime));
}

void Loader::AfterProc() {
    Object().Destroy();
}

}  // namespace Quillbarn::Core
