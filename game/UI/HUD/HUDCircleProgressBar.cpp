/*
 * Turns the share of work left into a gauge value, and shows the canvas only while that value lies
 * strictly between 0 and 1.
 */
#include "game/UI/HUD/HUDCircleProgressBar.h"

#include "engine/UI/Canvas.h"
#include "engine/UI/Controls/Slider.h"

using namespace Engine;

ENGINE_COMPONENT(HUDCircleProgressBar)

void HUDCircleProgressBar::SetValue(float progress) {
    gauge->SetValue(1 - progress);
    ShowWhileBusy();
}

void HUDCircleProgressBar::ShowWhileBusy() {
    const bool isBusy = gauge->Value() != 0 && gauge->Value() != 1;
    // A disabled gauge has not been following its target, so it catches up before it becomes
    // visible.
    if (isBusy && !IsEnabled()) Follow();
    canvas->SetEnabled(isBusy);
    SetEnabled(isBusy);
}
