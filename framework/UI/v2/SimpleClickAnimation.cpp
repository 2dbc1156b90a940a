/*
 * Each click restarts a routine that scales the object by the curve. Its factors apply to the
 * scale stored in OnCreate, not to the current one, so bounces that are cut short do not add up.
 */
#include "framework/UI/v2/SimpleClickAnimation.h"

#include "engine/Core/Time.h"
#include "engine/Core/Waits.h"
#include "engine/Scene/Object.h"

namespace Quillbarn::UIv2 {

using namespace Engine;

ENGINE_COMPONENT(SimpleClickAnimation)

const Curve& SimpleClickAnimation::BasicCurve() {
    // The second key, 1.2 at 0.298, comes about 0.075 seconds into a bounce of 0.25.
    static const Curve curve({{0, 1, 1.485121f, 1.485121f},
                              {0.2984212f, 1.200003f, 0.01557483f, 0.01557483f},
                              {1, 1, -0.5665656f, -0.5665656f}});
    return curve;
}

void SimpleClickAnimation::OnClickButton() {
    if (!Object().IsActiveInScene() || _style != EAnimationStyle::Bounce) return;
    _coPlayAnimation.Stop();
    _coPlayAnimation = StartRoutine(Bounce());
}

void SimpleClickAnimation::OnCreate() {
    _orgScale = Object().LocalScale();
}

void SimpleClickAnimation::OnEnable() {
    // OnDisable can stop a bounce halfway, so the scale is put back here.
    Object().SetLocalScale(_orgScale);
}

Routine SimpleClickAnimation::Bounce() {
    // A duration of 0 skips the loop, and with it the division.
    for (float time = 0; time < _duration && !_curve.IsEmpty(); time += Time::Delta()) {
        Object().SetLocalScale(_orgScale * _curve.Evaluate(time / _duration));
        co_await NextFrame();
    }
    // The loop ends without drawing the curve's last point, so the scale is set exactly here.
    Object().SetLocalScale(_orgScale);
}

}  // namespace Quillbarn::UIv2
