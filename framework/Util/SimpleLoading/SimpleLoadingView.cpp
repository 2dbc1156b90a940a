/*
 * Runs the two loading covers. Showing or hiding the full cover goes through SetFullShown, which
 * flips fullShown, stores the callback in pending and swaps in a new Fade, and Fade reports
 * through pending at its end. The light cover is switched at once, with TurnIcon turning its icon.
 * ShowFullOfScreen hides the light cover first, so fullShown and partsShown are never both true.
 */
#include "framework/Util/SimpleLoading/SimpleLoadingView.h"

#include "engine/Core/Time.h"
#include "engine/Core/Waits.h"
#include "framework/Util/Animation/Progress.h"
#include "framework/Util/Extensions/BehaviourExtensions.h"

namespace Quillbarn::Util {

using namespace Engine;

ENGINE_COMPONENT(SimpleLoadingView)

void SimpleLoadingView::Init(SimpleLoadingSettings value) {
    settings = std::move(value);
    const auto& [full, parts] = settings;
    _fullOfScreen.CanvasGroup->SetAlpha(0);
    _fullOfScreen.Thumbnail->Object().SetActive(full && full->Thumbnail);
    if (full) {
        _fullOfScreen.Thumbnail->SetSprite(full->Thumbnail);
        _fullOfScreen.Dimd->SetColor(full->DimdColor);
    }
    if (parts) _partsOfScreen.Dimd->SetColor(parts->DimdColor);
    if (parts && parts->LoadingIcon) _partsOfScreen.Thumbnail->SetSprite(parts->LoadingIcon);
    _fullOfScreen.Self->SetActive(false);
    _partsOfScreen.Self->SetActive(false);
}

void SimpleLoadingView::ShowFullOfScreen(Done doneCallback) {
    // Must come before fullShown is set, since HidePartsOfScreen does nothing once it is.
    HidePartsOfScreen();
    SetFullShown(true, std::move(doneCallback));
}

void SimpleLoadingView::HideFullOfScreen(Done doneCallback) {
    SetFullShown(false, std::move(doneCallback));
}

void SimpleLoadingView::SetFullShown(bool shown, Done doneCallback) {
    Done dueNow = std::move(doneCallback);
    // With no change of state the new callback stays in dueNow and runs at once. Otherwise the
    // swap trades it for the older one: Show(a), then Hide(b) in mid-fade, leaves b pending and
    // calls a.
    if (std::exchange(fullShown, shown) != shown) {
        // The fade that is cut short reports last, so that what its callback starts is not overwritten.
        std::swap(dueNow, pending);
        BehaviourExtensions::SwapCoroutine(*this, fade, Fade(shown));
    }
    if (dueNow) dueNow();
}

Routine SimpleLoadingView::Fade(bool in) {
    const auto timing = settings.FullOfScreenInfo.value_or(FullOfScreenSettings());
    const Ref<CanvasGroup> group = _fullOfScreen.CanvasGroup;
    // Starts from the present alpha, so a fade cut short at 0.4 turns back from 0.4 without a
    // jump.
    const float start = group->Alpha();
    const float target = in ? 1 : 0;
    if (in) _fullOfScreen.Self->SetActive(true);
    co_await Progress(in ? timing.Duration_show : timing.Duration_hide,
                      [&](float ratio) { group->SetAlpha(Lerp(start, target, ratio)); });
    group->SetAlpha(target);
    _fullOfScreen.Self->SetActive(in);
    // Emptied before the call, since the callback may start another fade that fills pending again.
    if (const Done done = std::exchange(pending, {})) done();
}

void SimpleLoadingView::ShowPartsOfScreen() {
    if (fullShown || std::exchange(partsShown, true)) return;
    _partsOfScreen.Self->SetActive(true);
    // The last turn may have stopped at any angle, so the icon is set upright again.
    _partsOfScreen.ThumbnailRtf->SetLocalScale(Vec3(1));
    _partsOfScreen.ThumbnailRtf->SetLocalRotation({});
    const auto& parts = settings.PartsOfScreenInfo;
    if (parts && parts->DirectingStyle == EPartsOfScreenIconDirectingStyle::Rotation) {
        iconMotion = StartRoutine(TurnIcon(parts->DirectingSpeed));
    }
}

void SimpleLoadingView::HidePartsOfScreen() {
    if (fullShown || !std::exchange(partsShown, false)) return;
    iconMotion.Stop();
    _partsOfScreen.Self->SetActive(false);
}

Routine SimpleLoadingView::TurnIcon(float turnsPerSecond) {
    while (true) {
        // At 1 turn a second, a frame of 1/60 second turns the icon by -6 degrees.
        _partsOfScreen.ThumbnailRtf->Rotate({0, 0, -360 * turnsPerSecond * Time::Delta()});
        co_await NextFrame();
    }
}

}  // namespace Quillbarn::Util
