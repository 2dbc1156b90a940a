#pragma once

#include "engine/Scene/Component.h"
#include "framework/UI/v2/IClickEventable.h"

namespace Quillbarn::UIv2 {

/// Base of the kit's views. It wires nothing by itself: the derived view connects its controls.
class UIBase : public Engine::Component, public IAssignable, public IClickEventable {
public:
    void OnButtonEvent(Engine::Button& /*button*/) override {}
    void OnToggleEvent(Engine::Toggle& /*toggle*/) override {}

protected:
    /// Sends the control's events to this view's handler, for as long as the view lives.
    void Connect(Engine::Button& button);
    void Connect(Engine::Toggle& toggle);
};

}  // namespace Quillbarn::UIv2
