/*
 * Turns the drag of one finger into a tilt and two input axes. A press moves the ring under the
 * finger, drags set the knob and tilt, and Release, on lifting or disabling, zeroes the axes and
 * puts both back.
 */
#include "engine/UI/Controls/Joystick.h"

#include <algorithm>

#include "engine/Platform/Input.h"
#include "engine/UI/CanvasGroup.h"

namespace Engine {

ENGINE_COMPONENT(Joystick)

void Joystick::OnPointerDown(const PointerEvent& event) {
    const std::optional<Vec2> point = Rectangle().ScreenToLocal(event.position);
    // Further fingers are ignored until the first one lifts.
    if (finger || !point) return;
    finger = event.finger;
    restPosition = ring->AnchoredPosition();
    ring->Object().SetLocalPosition(Vec3(*point, 0.f));
    Fade(1.f);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (finger == event.finger) Release();
}

void Joystick::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = Rectangle().ScreenToLocal(event.position);
    if (finger != event.finger || !point) return;
    const Vec2 pull = *point - Vec2(ring->Object().LocalPosition());
    const float reach = std::max(radius, 1.f);
    const Vec2 offset = glm::length(pull) > reach ? Normalized(pull) * reach : pull;
    // Pulled 100 units right with a radius of 70, the ring follows by 30 and the knob stays at 70,
    // full tilt.
    ring->Object().SetLocalPosition(Vec3(*point - offset, 0.f));
    knob->SetAnchoredPosition(offset);
    SetTilt(glm::length(offset) > deadZone * reach ? offset / reach : Vec2(0.f));
}

void Joystick::OnEnable() {
    Fade(restAlpha);
}

void Joystick::Release() {
    if (!finger) return;
    finger.reset();
    // The axes go to zero even if the ring or knob is missing.
    SetTilt(Vec2(0.f));
    if (!ring || !knob) return;
    ring->SetAnchoredPosition(restPosition);
    knob->SetAnchoredPosition(Vec2(0.f));
    Fade(restAlpha);
}

void Joystick::SetTilt(Vec2 value) {
    tilt = value;
    Input::SetAxis(horizontalAxis, tilt.x);
    Input::SetAxis(verticalAxis, tilt.y);
}

void Joystick::Fade(float alpha) {
    if (auto* group = ring->GetComponent<CanvasGroup>()) group->SetAlpha(alpha);
}

}  // namespace Engine
