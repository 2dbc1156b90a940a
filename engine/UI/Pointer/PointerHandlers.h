#pragma once

#include "engine/Core/Math.h"
#include "engine/Core/Ref.h"

namespace Engine {

class Object;

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0.f};
    Vec2 delta{0.f};  ///< Since the last frame.
    Vec2 pressPosition{0.f};
    Ref<Object> dragged;  ///< Set once a drag has begun.
};

/// A component that implements one of the interfaces below makes its object's rectangle a target for touches.
/// An event goes to the nearest object at or above the one that was hit with an enabled handler of its kind.
class PointerHandler {
public:
    virtual bool TakesTouches() const { return true; }

protected:
    ~PointerHandler() = default;
};

class PressHandler : public virtual PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// Also when the touch is canceled, or another object starts to be dragged by it.
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~PressHandler() = default;
};

class ClickHandler : public virtual PointerHandler {
public:
    /// The finger went down and up on the object and dragged nothing.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler : public virtual PointerHandler {
public:
    /// Declining leaves the drag to a handler further up, as an empty cell does to its scroll view.
    virtual bool WantsDrag(const PointerEvent& /*event*/) const { return true; }
    /// Whether the first pixel of movement starts the drag.
    virtual bool DragsAtOnce() const { return false; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    /// After the drop, if there is one.
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

class DropHandler : public virtual PointerHandler {
public:
    virtual void OnDrop(const PointerEvent& event) = 0;

protected:
    ~DropHandler() = default;
};

class WheelHandler : public virtual PointerHandler {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace Engine
