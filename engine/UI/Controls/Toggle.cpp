/*
 * Switches a state together with its check mark and, for exclusive toggles, the siblings that
 * share its parent.
 */
#include "engine/UI/Controls/Toggle.h"

namespace Engine {

ENGINE_COMPONENT(Toggle)

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsUsable()) SetOn(exclusive || !isOn);
}

void Toggle::Set(bool value, bool announce) {
    if (isOn == value) return;
    isOn = value;
    ShowState();
    const Engine::Object* parent = Object().Parent();
    // Siblings go off, and announce it, before this toggle announces itself. The recursion ends
    // there, since a toggle turned off skips this loop.
    for (std::size_t i = 0; value && exclusive && parent && i < parent->Children().size(); ++i) {
        auto* sibling = parent->Children()[i]->GetComponent<Toggle>();
        if (sibling && sibling != this && sibling->exclusive) sibling->Set(false, announce);
    }
    if (!announce) return;
    if (value) onTurnedOn.Invoke();
    OnValueChanged.Raise(value);
}

void Toggle::ShowState() {
    if (checkMark) checkMark->SetActive(isOn);
}

}  // namespace Engine
