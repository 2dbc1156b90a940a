#pragma once

#include "engine/UI/UIComponent.h"

namespace Engine {

/// Clips the graphics and touches below its object to its upright rectangle.
class RectMask : public UIComponent {
public:
    /// The left, bottom, right and top strips that are hidden as well.
    Vec4 Padding() const { return padding; }
    void SetPadding(Vec4 value) { padding = value; }
    /// What shows, in the object's own space.
    Rect Window() const;

private:
    Vec4 padding{0.f};
    ENGINE_FIELDS(RectMask, UIComponent, padding)
};

}  // namespace Engine
