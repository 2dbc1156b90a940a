#pragma once

#include "engine/Scene/Action.h"
#include "engine/UI/Controls/Control.h"

namespace Engine {

/// A check box, or with `exclusive` a radio button.
class Toggle : public Control, public ClickHandler {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return isOn; }
    /// A change is announced, also to the calls that the scene wired.
    void SetOn(bool value) { Set(value, true); }
    void SetOnSilently(bool value) { Set(value, false); }

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override { ShowState(); }
    void Set(bool value, bool announce);
    void ShowState();

    bool isOn = false;
    /// Turning it on turns the exclusive toggles among its siblings off, and a tap never turns it off.
    bool exclusive = false;
    Ref<Engine::Object> checkMark;  ///< Active while it is on.
    Action onTurnedOn;
    ENGINE_FIELDS(Toggle, Control, isOn, exclusive, checkMark, onTurnedOn)
};

}  // namespace Engine
