/*
 * Recomputes the canvas scaler's match value from the screen's width-to-height ratio, at creation
 * and whenever the rectangle is resized.
 */
#include "game/UI/Components/AdjustMatchForCanvasScale.h"

#include "engine/Platform/Screen.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/UIRect.h"

using namespace Engine;

ENGINE_COMPONENT(AdjustMatchForCanvasScale)

void AdjustMatchForCanvasScale::OnCreate() {
    UIRect::Of(Object()).OnResized.Subscribe(this, &AdjustMatchForCanvasScale::Adjust);
    Adjust();
}

void AdjustMatchForCanvasScale::Adjust() {
    const float ratio = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    // A 1080 by 1920 screen gives 0.5625 and so 1; 1080 by 2400 gives 0.45 and so 0.8.
    canvasScaler->SetMatchWidthOrHeight(ratio > 0.5f ? 1.f : ratio > 0.4f ? 0.8f : 0.6f);
}
