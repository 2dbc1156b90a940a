#pragma once

#include <string>

#include "engine/UI/Pointer/PointerHandlers.h"
#include "engine/UI/UIComponent.h"

namespace Engine {

/// A stick that appears wherever a finger lands in its rectangle, and feeds two input axes.
class Joystick : public UIComponent, public PressHandler, public DragHandler {
public:
    /// At most 1 long, and exactly zero at rest.
    Vec2 Tilt() const { return tilt; }
    /// How far a finger goes for full tilt, in canvas units.
    float Radius() const { return radius; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnDisable() override { Release(); }
    void Release();
    void SetTilt(Vec2 value);
    void Fade(float alpha);

    Ref<UIRect> ring;        ///< A child; where it stands is where it rests.
    Ref<UIRect> knob;        ///< A child of the ring.
    float radius = 70.f;     ///< How far the finger goes for full tilt. Beyond it, the ring is pulled along.
    float deadZone = 0.08f;  ///< Of the radius.
    float restAlpha = 0.9f;
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    ENGINE_FIELDS(Joystick, UIComponent, ring, knob, radius, deadZone, restAlpha, horizontalAxis, verticalAxis)

    std::optional<int> finger;
    Vec2 restPosition{0.f};
    Vec2 tilt{0.f};
};

}  // namespace Engine
