/*
 * When created, it subscribes to its own button, if it has one, and a click then opens the stored
 * address unless that is empty.
 */
#include "framework/UI/v2/SimpleOpenURLBtn.h"

#include "engine/Platform/Links.h"

namespace Quillbarn::UIv2 {

ENGINE_COMPONENT(SimpleOpenURLBtn)

void SimpleOpenURLBtn::OnClickButton_OpenUrlEvent(Engine::Ref<Engine::Button> button) {
    if (button == _button && !_url.empty()) Engine::Links::Open(_url);
}

void SimpleOpenURLBtn::OnCreate() {
    if (_button) _button->OnClick.Subscribe(this, [this] { OnClickButton_OpenUrlEvent(_button); });
}

}  // namespace Quillbarn::UIv2
