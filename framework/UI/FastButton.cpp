/*
 * Turns a press into a click, timed by the real clock.
 */
#include "framework/UI/FastButton.h"

#include "engine/Core/Time.h"

namespace Quillbarn::UI {

using namespace Engine;

ENGINE_COMPONENT(FastButton)

void FastButton::OnPointerDown(const PointerEvent& event) {
    constexpr double Debounce = 0.5;  // seconds
    Button::OnPointerDown(event);
    // A dropped press leaves sec alone, so steady tapping cannot postpone the next click.
    if (!IsUsable() || Time::RealNow() - sec < Debounce) return;
    Click();
    sec = Time::RealNow();
}

}  // namespace Quillbarn::UI
