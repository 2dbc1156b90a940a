/*
 * Turns the state of the fingers in each frame into events for objects. A press that hits
 * something opens a touch, which remembers the object hit and the nearest press handler. Movement
 * may turn the touch into a drag, and the release ends it with either a drop or a click. Events
 * are sent to the nearest object, from the one hit upwards, that has an enabled handler of the
 * kind.
 */
#include "engine/UI/Pointer/PointerRouter.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Platform/Input.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Enabled.h"
#include "engine/UI/Pointer/HitTest.h"

namespace Engine {

namespace {

/// How far a finger may slip and still be a tap, in canvas units.
constexpr float DragThreshold = 12.f;

// The object itself counts. Null gives null, so calls can be chained on a missed hit test.
template <class Handler>
Object* NearestWith(Object* object) {
    while (object && !FindEnabled<Handler>(*object)) object = object->Parent();
    return object;
}

// `type_identity_t` keeps the argument out of deduction, so its type is taken from the method
// alone.
template <class Handler, class Argument>
void Send(const Ref<Object>& object, void (Handler::*method)(Argument), std::type_identity_t<Argument> argument) {
    if (!object || !object->IsActiveInScene()) return;
    ForEachEnabled<Handler>(
        *object, [&](Handler& handler) { Guarded("a pointer event", [&] { (handler.*method)(argument); }); });
}

// A handler that declines passes the drag on to the next one above it.
Object* NearestToDrag(Object* object, const PointerEvent& event) {
    object = NearestWith<DragHandler>(object);
    while (object && !FindEnabled<DragHandler>(*object)->WantsDrag(event)) {
        object = NearestWith<DragHandler>(object->Parent());
    }
    return object;
}

}  // namespace

void PointerRouter::Step() {
    for (const Finger& finger : Input::Fingers()) {
        if (finger.phase == FingerPhase::Began) Press(finger);
        // A finger that pressed on nothing has no touch, so it is ignored until it presses again.
        const auto touch = std::ranges::find(touches, finger.id, [](const Touch& t) { return t.event.finger; });
        if (touch == touches.end()) continue;

        touch->event.delta = finger.position - touch->event.position;
        touch->event.position = finger.position;
        // Comes before the release, so that the last movement can still start a drag and a drop
        // can follow.
        if (touch->event.delta != Vec2(0.f)) Move(*touch);
        if (finger.IsDown()) continue;
        Release(*touch, finger.phase == FingerPhase::Ended);
        // Erasing is possible here because the loop runs over the fingers, not over `touches`.
        touches.erase(touch);
    }
    if (Input::WheelDelta() != 0.f) {
        Send(NearestWith<WheelHandler>(HitTest(Input::WheelPosition())), &WheelHandler::OnWheel, Input::WheelDelta());
    }
}

void PointerRouter::Press(const Finger& finger) {
    Object* hit = HitTest(finger.position);
    if (!hit) return;
    const PointerEvent event{.finger = finger.id, .position = finger.position, .pressPosition = finger.position};
    touches.push_back({event, hit, NearestWith<PressHandler>(hit)});
    Send(touches.back().pressed, &PressHandler::OnPointerDown, event);
}

void PointerRouter::Move(Touch& touch) {
    // `dragging` stays set even if the dragged object is gone, so no second drag begins and no
    // click follows.
    if (!touch.dragging) Guarded("a pointer event", [&] { TryToDrag(touch); });
    Send(touch.event.dragged, &DragHandler::OnDrag, touch.event);
}

void PointerRouter::TryToDrag(Touch& touch) {
    Object* target = NearestToDrag(touch.hit.Get(), touch.event);
    const Canvas* canvas = target ? Canvas::RootOf(*target) : nullptr;
    if (!canvas) return;
    // Measured straight from the press, not along the path. At a scale of 2, 20 pixels are 10
    // units, which is still a tap.
    const float slip = glm::distance(touch.event.position, touch.event.pressPosition) / canvas->ScaleFactor();
    if (slip < DragThreshold && !FindEnabled<DragHandler>(*target)->DragsAtOnce()) return;

    touch.dragging = true;
    touch.event.dragged = target;
    // Clearing `pressed` keeps Release from sending a second OnPointerUp. An object that drags
    // itself stays pressed until the release.
    if (touch.pressed != target) Send(std::exchange(touch.pressed, nullptr), &PressHandler::OnPointerUp, touch.event);
    Send(touch.event.dragged, &DragHandler::OnBeginDrag, touch.event);
}

void PointerRouter::Release(Touch& touch, bool lifted) {
    // Found before any handler runs, as a handler may move or hide what is under the finger. A
    // canceled touch has nothing under it, so it neither drops nor clicks.
    const Ref<Object> under = lifted ? HitTest(touch.event.position) : nullptr;
    Send(touch.pressed, &PressHandler::OnPointerUp, touch.event);
    if (touch.dragging) {
        if (touch.event.dragged) Send(NearestWith<DropHandler>(under.Get()), &DropHandler::OnDrop, touch.event);
        Send(touch.event.dragged, &DragHandler::OnEndDrag, touch.event);
    } else if (Object* clicked = NearestWith<ClickHandler>(under.Get());
               clicked == NearestWith<ClickHandler>(touch.hit.Get())) {
        // Both ends need only share a click handler, so pressing one child of a button and lifting
        // on another is a click. When both are null, Send does nothing.
        Send(clicked, &ClickHandler::OnPointerClick, touch.event);
    }
}

}  // namespace Engine
