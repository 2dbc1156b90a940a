/*
 * Alternates between Pulse, which plays the curve, and Pause, which waits out _interval; _state
 * says which of them runs in a frame. The interval is drawn on the first frame and again after
 * each pause. During a pause the object keeps the scale that Pulse set last.
 */
#include "framework/UI/UISimpleScalerWithInterval.h"

#include "engine/Core/Random.h"
#include "engine/Core/Time.h"

namespace Quillbarn::UI {

using namespace Engine;

ENGINE_COMPONENT(UISimpleScalerWithInterval)

void UISimpleScalerWithInterval::OnFirstFrame() {
    _orgScale = Object().LocalScale();
    DrawInterval();
}

void UISimpleScalerWithInterval::OnFrame() {
    if (_scaleCurve.IsEmpty()) return;
    if (_state == EState::Scaling) {
        Pulse();
    } else {
        Pause();
    }
}

void UISimpleScalerWithInterval::Pulse() {
    Object().SetLocalScale(_orgScale * _scaleCurve.Evaluate(InverseLerp(0, _scalingDuration, _scaleTimer)));
    _scaleTimer += Time::Delta();
    if (_scaleTimer < _scalingDuration) return;
    // Carries the excess into the next pulse: 1.02 of 1 second goes on from 0.02.
    _scaleTimer = Repeat(_scaleTimer, _scalingDuration);
    _intervalTimer = 0;
    // Without an interval the state stays Scaling, so Pause never runs.
    if (_interval > 0) _state = EState::Interval;
}

void UISimpleScalerWithInterval::Pause() {
    _intervalTimer += Time::Delta();
    if (_intervalTimer < _interval) return;
    DrawInterval();
    _state = EState::Scaling;
}

void UISimpleScalerWithInterval::DrawInterval() {
    _interval = _intervalMin > 0 && _intervalMax > 0 ? Random().Range(_intervalMin, _intervalMax) : 0;
}

}  // namespace Quillbarn::UI
