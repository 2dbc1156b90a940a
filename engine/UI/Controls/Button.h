#pragma once

#include "engine/Scene/Action.h"
#include "engine/UI/Controls/Control.h"

namespace Engine {

class Button : public Control, public ClickHandler {
public:
    /// Raised after the calls that the scene wired to `onClick`.
    Event<> OnClick;

    /// What a tap does: nothing unless the button is usable.
    void Click();

    void OnPointerClick(const PointerEvent& /*event*/) override { Click(); }

private:
    Action onClick;
    ENGINE_FIELDS(Button, Control, onClick)
};

}  // namespace Engine
