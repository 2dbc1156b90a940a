#pragma once

#include "engine/UI/Layout/LayoutSource.h"
#include "engine/UI/UIComponent.h"

namespace Engine {

/// Overrides what its object asks of a layout group, or takes it out of the group. Negative sizes override nothing.
class LayoutElement : public UIComponent, public LayoutSource {
public:
    bool IsIgnored() const { return ignore; }

    LayoutSizes Measure(int axis) override { return {min[axis], preferred[axis], flexible[axis]}; }
    int LayoutPriority() const override { return 1; }

private:
    void OnEnable() override;
    void OnDisable() override;

    bool ignore = false;
    Vec2 min{-1.f};
    Vec2 preferred{-1.f};
    Vec2 flexible{-1.f};
    ENGINE_FIELDS(LayoutElement, UIComponent, ignore, min, preferred, flexible)
};

}  // namespace Engine
