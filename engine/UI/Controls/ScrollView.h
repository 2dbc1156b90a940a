#pragma once

#include "engine/UI/Pointer/PointerHandlers.h"
#include "engine/UI/UIComponent.h"

namespace Engine {

/// Slides its content behind a viewport: it follows a finger, coasts, and springs back from beyond its ends.
/// Disable it to hold it still.
class ScrollView : public UIComponent, public PressHandler, public DragHandler, public WheelHandler {
public:
    /// With the normalized position, after the frame in which it changed.
    Event<Vec2> OnValueChanged;

    UIRect& Content() const { return *content; }
    /// Its own rectangle unless another is set.
    UIRect& Viewport() const { return viewport ? *viewport : Rectangle(); }

    /// Of the content, in units a second.
    Vec2 Velocity() const { return velocity; }
    /// (0, 0) shows the content's bottom left and (1, 1) its top right. Setting an axis stops its movement.
    Vec2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }

    void OnPointerDown(const PointerEvent& /*event*/) override { velocity = Vec2(0.f); }
    void OnPointerUp(const PointerEvent& /*event*/) override {}
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void OnDisable() override;
    void OnLateFrame() override;

private:
    struct Drag {
        int finger;
        Vec2 contentStart;
    };

    /// The anchored positions of the content that leave no gap.
    Rect Travel() const;
    void MoveContent(Vec2 position);
    void SetNormalizedPosition(int axis, float value);
    void Coast(float seconds);

    Ref<UIRect> content;  ///< A child of the viewport.
    Ref<UIRect> viewport;
    bool horizontal = false;
    bool vertical = true;
    bool elastic = true;
    float deceleration = 0.135f;  ///< The share of its speed that is left after a second; 0 for no inertia.
    ENGINE_FIELDS(ScrollView, UIComponent, content, viewport, horizontal, vertical, elastic, deceleration)

    std::optional<Drag> drag;
    Vec2 velocity{0.f};
    std::optional<Vec2> lastPosition;
};

}  // namespace Engine
