/*
 * Passes a tap on to its listeners while the button is usable.
 */
#include "engine/UI/Controls/Button.h"

namespace Engine {

ENGINE_COMPONENT(Button)

void Button::Click() {
    if (!IsUsable()) return;
    onClick.Invoke();
    OnClick.Raise();
}

}  // namespace Engine
