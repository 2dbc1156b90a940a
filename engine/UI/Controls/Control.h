#pragma once

#include "engine/UI/Pointer/PointerHandlers.h"
#include "engine/UI/UIComponent.h"

namespace Engine {

/// Something to press. It and all below it are drawn squashed while pressed and grey while locked; the object's own
/// scale and colours are left to others.
class Control : public UIComponent, public PressHandler {
public:
    /// Its own switch.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Whether it is active, interactable, and locked by no group above it.
    bool IsUsable() const;
    bool IsPressed() const { return fingers > 0; }

    float DrawnScale() const;
    /// From 0, in full colour, to 1.
    float DrawnGreyness() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    bool interactable = true;
    float pressedScale = 0.93f;
    float lockedGreyness = 0.85f;
    ENGINE_FIELDS(Control, UIComponent, interactable, pressedScale, lockedGreyness)

    int fingers = 0;
    std::optional<double> releaseTime;
};

}  // namespace Engine
