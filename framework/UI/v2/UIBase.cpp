/*
 * Routes control events into the view's virtual handlers. A derived view overrides a handler and
 * tells its controls apart by the reference it gets; the toggle's new value is not passed on.
 */
#include "framework/UI/v2/UIBase.h"

#include "engine/UI/Controls/Button.h"
#include "engine/UI/Controls/Toggle.h"

namespace Quillbarn::UIv2 {

using namespace Engine;

ENGINE_COMPONENT(UIBase)

void UIBase::Connect(Button& button) {
    button.OnClick.Subscribe(this, [this, source = Ref<Button>(button)] { OnButtonEvent(*source); });
}

void UIBase::Connect(Toggle& toggle) {
    toggle.OnValueChanged.Subscribe(this, [this, source = Ref<Toggle>(toggle)](bool) { OnToggleEvent(*source); });
}

}  // namespace Quillbarn::UIv2
