#pragma once

#include "engine/Core/Event.h"
#include "engine/Scene/Action.h"
#include "game/UI/Widgets.h"

/// An on/off switch whose knob slides; the button on its object flips it.
class SlideToggleButton : public Engine::Component {
public:
    /// Raised with the new state after a tap.
    Engine::Event<bool> OnChangeValue;

    bool IsOn() const { return isOn; }
    /// Sets the state without drawing it: for use before the first frame.
    void Init(bool value) { isOn = value; }
    void OnClick();

private:
    void OnCreate() override;
    void OnFirstFrame() override { Draw(false); }
    void Draw(bool animated);

    bool isOn = true;
    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::Image> buttonImage;  ///< The knob.
    Engine::Action onClick;
    ENGINE_FIELDS(SlideToggleButton, Component, isOn, backgroundImage, buttonImage, onClick)
};
