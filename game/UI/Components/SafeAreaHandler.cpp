/*
 * Sets the rectangle's bottom offset on the first frame, after converting screen pixels into
 * canvas units.
 */
#include "game/UI/Components/SafeAreaHandler.h"

#include "engine/Platform/Screen.h"
#include "engine/UI/UIRect.h"

using namespace Engine;

ENGINE_COMPONENT(SafeAreaHandler)

void SafeAreaHandler::OnFirstFrame() {
    UIRect& rectTransform = UIRect::Of(Object());
    // With the default 1920, a screen 2400 pixels high has 1.25 pixels to a unit, so a 100 pixel
    // banner takes 80 units.
    const float pixelsPerUnit = static_cast<float>(Screen::Height()) / referenceResolutionY;
    rectTransform.SetOffsetMin({rectTransform.OffsetMin().x, (Screen::SafeArea().y + bannerHeight) / pixelsPerUnit});
}
