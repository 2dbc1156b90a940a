/*
 * Sets the scale before it advances the timer, so the first frame shows the start of the curve.
 */
#include "framework/UI/UISimpleScaler.h"

#include "engine/Core/Time.h"

namespace Quillbarn::UI {

using namespace Engine;

ENGINE_COMPONENT(UISimpleScaler)

void UISimpleScaler::OnFrame() {
    const float share = _scaleCurve.Evaluate(InverseLerp(0, _scalingDuration, _timer));
    // Unclamped, so a curve that rises above 1 goes beyond _maxScale.
    Object().SetLocalScale(_orgScale * LerpUnclamped(_minScale, _maxScale, share));
    _timer = Repeat(_timer + Time::Delta(), _scalingDuration);
}

}  // namespace Quillbarn::UI
