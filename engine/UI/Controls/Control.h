#pragma once

#include "engine/Core/Color.h"
#include "engine/UI/Pointer/PointerHandlers.h"
#include "engine/UI/UIComponent.h"

namespace Engine {

/// Something to press. It and all below it are drawn squashed while pressed and dull while locked; the object's own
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
    Color DrawnTint() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    bool interactable = true;
    float pressedScale = 0.93f;
    Color lockedTint{0.68f, 0.66f, 0.66f, 1.f};
    ENGINE_FIELDS(Control, UIComponent, interactable, pressedScale, lockedTint)

    int fingers = 0;
    std::optional<double> releaseTime;
};

}  // namespace Engine
