#pragma once

#include "engine/Core/Enum.h"
#include "engine/UI/UIComponent.h"

namespace Engine {

class CanvasScaler;

enum class CanvasSpace {
    Screen,     ///< Covers the screen, over the scene, and takes touches.
    World,      ///< Lies in its object's x-y plane, seen from -z; scale the object to turn units into metres.
    Billboard,  ///< In the world, always turned to the camera.
};
ENGINE_ENUM(CanvasSpace, Screen, World, Billboard)

/// Draws the graphics of its object and all below it, parents first and children in order. A canvas inside another
/// is only a switch: disabled, it hides its part while the objects there go on running.
class Canvas : public UIComponent {
public:
    /// The outermost canvas at or above the object, or null.
    static Canvas* RootOf(Engine::Object& object);

    CanvasSpace Space() const { return space; }
    /// Higher orders are drawn later and touched first.
    int SortingOrder() const { return order; }
    void SetSortingOrder(int value) { order = value; }
    /// Screen pixels to a unit of the outermost canvas.
    float ScaleFactor() const;
    /// How many metres nearer the camera a canvas in the world is drawn, in order to clear what it lies on.
    float Lift() const { return lift; }

    /// Makes an outermost screen canvas cover the screen. The frame calls this.
    void FitScreen();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    CanvasSpace space = CanvasSpace::Screen;
    int order = 0;
    float lift = 0.f;
    ENGINE_FIELDS(Canvas, UIComponent, space, order, lift)

    Ref<CanvasScaler> scaler;
    Vec2 fittedScreen{0.f};
    std::uint32_t fittedPose = 0;  ///< Whoever places the object elsewhere is overruled.
    float scale = 1.f;
};

}  // namespace Engine
