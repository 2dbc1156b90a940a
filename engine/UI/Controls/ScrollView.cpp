/*
 * Moves content within the range that Travel works out from the sizes, scale and pivot. A drag
 * places the content directly, while OnLateFrame measures how fast it went; once the finger lifts,
 * Coast carries that velocity on, slows it and springs back from beyond an end. Fingers, wheel and
 * coasting all go through MoveContent, which leaves a locked axis alone.
 */
#include "engine/UI/Controls/ScrollView.h"

#include <cmath>

#include "engine/Core/Time.h"

namespace Engine {

ENGINE_COMPONENT(ScrollView)

namespace {

constexpr float WheelStep = 80.f;
constexpr float RestSpeed = 1.f;
constexpr float RestDistance = 0.1f;
/// Rates a second: of springing back, of losing speed beyond an end, and of following the finger's speed.
constexpr float SpringRate = 14.f;
constexpr float BrakeRate = 30.f;
constexpr float SpeedRate = 20.f;

Vec2 HeldTo(const Rect& travel, Vec2 position) {
    return glm::clamp(position, travel.Min(), travel.Max());
}

/// The further it is pulled the less it gives, and never more than `reach`.
Vec2 RubberBand(Vec2 pull, Vec2 reach) {
    reach = glm::max(reach, 1.f);
    // With a reach of 1000, a pull of 1000 moves about 355 and one of 2000 about 524.
    return glm::sign(pull) * reach * (1.f - 1.f / (glm::abs(pull) * 0.55f / reach + 1.f));
}

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
    const Rect travel = Travel();
    const Vec2 moved = travel.Max() - content->AnchoredPosition();
    // An axis without travel reports 0 rather than dividing by zero.
    return {travel.width > 0.f ? moved.x / travel.width : 0.f, travel.height > 0.f ? moved.y / travel.height : 0.f};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (drag) return;
    drag = {event.finger, content->AnchoredPosition()};
    velocity = Vec2(0.f);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> from = Viewport().ScreenToLocal(event.pressPosition);
    const std::optional<Vec2> to = Viewport().ScreenToLocal(event.position);
    if (!drag || drag->finger != event.finger || !from || !to) return;

    // Reckoned from where the drag began, not from the last position, so that the band's
    // resistance does not build up from event to event.
    const Vec2 wanted = drag->contentStart + (*to - *from);
    Vec2 position = HeldTo(Travel(), wanted);
    if (elastic) position += RubberBand(wanted - position, Viewport().Size());
    MoveContent(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (drag && drag->finger == event.finger) drag.reset();
}

void ScrollView::OnWheel(float notches) {
    velocity = Vec2(0.f);
    const Vec2 step = vertical ? Vec2(0.f, -WheelStep) : Vec2(WheelStep, 0.f);
    MoveContent(HeldTo(Travel(), content->AnchoredPosition() + step * notches));
}

void ScrollView::OnDisable() {
    drag.reset();
    velocity = Vec2(0.f);
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0.f) return;
    if (!drag) Coast(seconds);

    const Vec2 position = content->AnchoredPosition();
    // Without a last position, as on the first frame, nothing counts as moved.
    const Vec2 moved = position - std::exchange(lastPosition, position).value_or(position);
    // At 60 frames a second this goes a third of the way to the measured speed, which evens out
    // jerky fingers.
    if (drag && deceleration > 0.f) velocity = Lerp(velocity, moved / seconds, seconds * SpeedRate);
    if (moved != Vec2(0.f)) OnValueChanged.Raise(NormalizedPosition());
}

// Content smaller than the viewport rests where its pivot says: with the pivot at the top, at the top.
Rect ScrollView::Travel() const {
    const Rect window = Viewport().Area();
    const Vec2 scale(content->Object().LocalScale());
    const Vec2 size = glm::max(content->Size() * scale, window.Size());
    const Vec2 origin = Vec2(content->Object().LocalPosition()) - content->AnchoredPosition();
    // A window from 0 to 500 and content 800 high, with pivot 1 and origin 0, give 500 to 800: at
    // 500 the tops meet, at 800 the bottoms.
    const Vec2 highest = window.Min() + size * content->Pivot() - origin;
    return Rect::FromCorners(highest - (size - window.Size()), highest);
}

void ScrollView::MoveContent(Vec2 position) {
    const Vec2 now = content->AnchoredPosition();
    const Vec2 wanted(horizontal ? position.x : now.x, vertical ? position.y : now.y);
    if (wanted != now) content->SetAnchoredPosition(wanted);
}

void ScrollView::SetNormalizedPosition(int axis, float value) {
    const Rect travel = Travel();
    Vec2 position = content->AnchoredPosition();
    position[axis] = travel.Max()[axis] - travel.Size()[axis] * value;
    // Set directly, so that a locked axis can be placed from code too.
    content->SetAnchoredPosition(position);
    velocity[axis] = 0.f;
}

void ScrollView::Coast(float seconds) {
    const Vec2 start = content->AnchoredPosition();
    Vec2 position = start + velocity * seconds;
    const Vec2 inside = HeldTo(Travel(), position);
    for (int axis = 0; axis < 2; ++axis) {
        const float beyond = position[axis] - inside[axis];
        // Powers of the elapsed time keep the slowing independent of the frame rate: 0.135 leaves
        // about 37% after half a second.
        velocity[axis] *= beyond == 0.f ? std::pow(deceleration, seconds) : std::exp(-BrakeRate * seconds);
        if (std::abs(velocity[axis]) < RestSpeed || (beyond != 0.f && !elastic)) velocity[axis] = 0.f;
        const bool springs = elastic && std::abs(beyond) > RestDistance;
        // At 60 frames a second, 100 units beyond an end shrink to about 79 in one frame.
        position[axis] = inside[axis] + (springs ? beyond * std::exp(-SpringRate * seconds) : 0.f);
    }
    if (glm::distance(position, start) > 1e-3f) MoveContent(position);
}

}  // namespace Engine
