/*
 * Counts the fingers on a control and derives its drawn scale and greyness from that, its own
 * switch and the time of the last release.
 */
#include "engine/UI/Controls/Control.h"

#include <cmath>

#include "engine/Core/Time.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Enabled.h"

namespace Engine {

namespace {

constexpr float SpringTime = 0.22f;

}  // namespace

bool Control::IsUsable() const {
    for (const Engine::Object* above = &Object(); above; above = above->Parent()) {
        const auto* group = FindEnabled<CanvasGroup>(*above);
        if (group && !group->Interactable()) return false;
    }
    return interactable && IsActiveAndEnabled();
}

float Control::DrawnScale() const {
    if (IsPressed()) return pressedScale;
    if (!releaseTime) return 1.f;
    // Springs a little past its size before it settles.
    const float progress = Clamp01(static_cast<float>(Time::UnscaledNow() - *releaseTime) / SpringTime);
    // With 0.93 pressed, it starts at 0.93, passes 1 a third of the way, reaches about 1.02 at two
    // thirds and ends at 1.
    return 1.f + (pressedScale - 1.f) * std::cos(progress * 1.5f * Pi) * (1.f - progress);
}

float Control::DrawnGreyness() const {
    return interactable || !TakesTouches() ? 0.f : lockedGreyness;
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
    if (IsUsable()) ++fingers;
}

void Control::OnPointerUp(const PointerEvent& /*event*/) {
    // A press refused by OnPointerDown, or forgotten by OnDisable, has nothing to release.
    if (fingers == 0) return;
    --fingers;
    releaseTime = Time::UnscaledNow();
}

void Control::OnDisable() {
    fingers = 0;
    releaseTime.reset();
}

}  // namespace Engine
