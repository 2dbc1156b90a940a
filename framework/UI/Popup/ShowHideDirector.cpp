/*
 * Takes a popup from hidden to shown or back, and reports the end through a callback. Show and
 * Hide both go through Direct, which stops a running animation, calls its callback, and then
 * either applies the final state at once or starts Animate. Apply turns progress into alpha and
 * scale for the listed targets, with the direction taken from `isShown`.
 */
#include "framework/UI/Popup/ShowHideDirector.h"

#include <utility>

#include "engine/Core/Time.h"
#include "engine/Core/Waits.h"
#include "engine/Scene/Object.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RawImage.h"

namespace Quillbarn::UI::Popup {

using namespace Engine;

ENGINE_COMPONENT(ShowHideDirector)

namespace {

void Fade(const auto& graphics, float alpha) {
    for (const auto& graphic : graphics) {
        if (graphic) graphic->SetColor(graphic->Color().WithAlpha(alpha));
    }
}

}  // namespace

void ShowHideDirector::Show(std::function<void()> doneCallback, bool isImmediately) {
    Direct(true, std::move(doneCallback), isImmediately);
}

void ShowHideDirector::Hide(std::function<void()> doneCallback, bool isImmediately) {
    Direct(false, std::move(doneCallback), isImmediately);
}

void ShowHideDirector::Direct(bool show, std::function<void()> doneCallback, bool isImmediately) {
    // `isShown` starts as false, so without the other flag a first Hide would pass for a repeat
    // and change nothing.
    if (_isSetToIsShown && isShown == show) return;
    _isSetToIsShown = true;
    isShown = show;
    _coDirecting.Stop();
    const unsigned request = ++requestCount;
    // The new callback is stored before the old one is called. If the old one shows or hides
    // again, that nested request finds the new callback here and runs it as interrupted.
    if (const auto interrupted = std::exchange(_doneCallback, std::move(doneCallback))) interrupted();
    // That callback may itself have shown or hidden, and so cut this request short.
    if (request != requestCount) return;
    if (isImmediately || _duration <= 0 || !Object().IsActiveInScene()) {
        Apply(1, 1);
        RunDoneCallback();
    } else {
        _coDirecting = StartRoutine(Animate());
    }
}

Routine ShowHideDirector::Animate() {
    const Curve& curve = isShown ? _curveForShow : _curveForHide;
    for (float time = 0; time < _duration; time += Time::Delta()) {
        const float ratio = time / _duration;
        Apply(ratio, curve.IsEmpty() ? ratio : curve.Evaluate(ratio));
        co_await NextFrame();
    }
    // The loop stops short of a ratio of 1, so the exact end state is set here, whatever the
    // curve's last value is.
    Apply(1, 1);
    RunDoneCallback();
}

void ShowHideDirector::Apply(float ratio, float scaleRatio) const {
    const float alpha = isShown ? ratio : 1 - ratio;
    for (const Ref<CanvasGroup>& group : _canvasGroupList) {
        if (group) group->SetAlpha(alpha);
    }
    Fade(_rawImageList, alpha);
    Fade(_imageList, alpha);
    for (const Ref<Engine::Object>& scaled : _transforms) {
        // Both curves run forward as progress. A value of 0.25 while hiding gives a scale of 0.75.
        if (scaled) scaled->SetLocalScale(Vec3(isShown ? scaleRatio : 1 - scaleRatio));
    }
}

void ShowHideDirector::RunDoneCallback() {
    // The field is emptied before the call, so a callback that shows or hides again can store its
    // successor without being run twice.
    if (const auto callback = std::exchange(_doneCallback, {})) callback();
}

}  // namespace Quillbarn::UI::Popup
