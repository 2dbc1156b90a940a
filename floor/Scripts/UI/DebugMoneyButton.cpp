/*
 * Turns a press on the screen into an input button, which RestaurantManager polls to add money.
 * Outside development builds the object is switched off on creation.
 */
#include "floor/Scripts/UI/DebugMoneyButton.h"

#include "engine/Platform/Input.h"
#include "framework/BuildTools/BuildSetting.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(DebugMoneyButton)

void DebugMoneyButton::OnCreate() {
    Object().SetActive(Quillbarn::BuildTools::BuildSetting::IS_DEV());
}

void DebugMoneyButton::OnPointerDown(const PointerEvent&) {
    Input::SetButton(InputName, true);
}

void DebugMoneyButton::OnPointerUp(const PointerEvent&) {
    Input::SetButton(InputName, false);
}

}  // namespace Pebblewick::Tinderfall
