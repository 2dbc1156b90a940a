/*
 * Fits outermost screen canvases to the screen and registers enabled outermost canvases with
 * Canvases. Whether a canvas is outermost is worked out from its parents when it is enabled, so a
 * change of parent registers an active one anew.
 */
#include "engine/UI/Canvas.h"

#include "engine/Core/Global.h"
#include "engine/Platform/Screen.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Canvases.h"

namespace Engine {

ENGINE_COMPONENT(Canvas)

Canvas* Canvas::RootOf(Engine::Object& object) {
    Canvas* outermost = nullptr;
    for (Engine::Object* above = &object; above; above = above->Parent()) {
        if (auto* canvas = above->GetComponent<Canvas>()) outermost = canvas;
    }
    return outermost;
}

float Canvas::ScaleFactor() const {
    return RootOf(Object())->scale;
}

void Canvas::FitScreen() {
    const Vec2 screen(Screen::Width(), Screen::Height());
    const float wanted = scaler && scaler->IsEnabled() ? scaler->ScaleFor(screen) : 1.f;
    if (screen == fittedScreen && wanted == scale && Object().PoseVersion() == fittedPose) return;
    fittedScreen = screen;
    scale = wanted;

    UIRect& rectangle = Rectangle();
    Object().SetLocalScale(Vec3(scale));
    Object().SetPosition(Vec3(screen * rectangle.Pivot(), 0.f));
    // At 1440 pixels and a scale of 2 this is 720 units, which the object's scale turns back into
    // 1440.
    rectangle.SetSize(screen / scale);
    // Read after the moves above, so that they do not count as a change next time.
    fittedPose = Object().PoseVersion();
}

// One without a scaler waits for the frame's layout, because it may be about to go inside another.
void Canvas::OnCreate() {
    UIComponent::OnCreate();
    scaler = GetComponent<CanvasScaler>();
    if (scaler && space == CanvasSpace::Screen && RootOf(Object()) == this) FitScreen();
}

void Canvas::OnEnable() {
    if (RootOf(Object()) == this) Global<Canvases>().Add(*this);
}

void Canvas::OnDisable() {
    Global<Canvases>().Remove(*this);
}

void Canvas::OnParentChanged() {
    if (!IsActiveAndEnabled()) return;
    OnDisable();
    OnEnable();
}

}  // namespace Engine
