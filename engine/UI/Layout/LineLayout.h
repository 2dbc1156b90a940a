#pragma once

#include "engine/UI/Layout/LayoutGroup.h"

namespace Engine {

/// How a line sizes its members along one axis.
enum class ChildSize {
    Own,        ///< As their rectangles or fitters have it.
    Preferred,  ///< As they ask, squeezed towards their minimum when room is short.
    Expand,     ///< The same, and they share the room left over.
};
ENGINE_ENUM(ChildSize, Own, Preferred, Expand)

/// Sets its members one after another.
class LineLayout : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { Change(spacing, value); }

    LayoutSizes Measure(int axis) override;
    void Arrange(int axis) override;

private:
    virtual int MainAxis() const = 0;
    LayoutSizes MeasureMember(UIRect& member, int axis) const;
    void ArrangeAlong(int axis);
    void ArrangeAcross(int axis);

    float spacing = 0.f;
    ChildSize childWidth = ChildSize::Own;
    ChildSize childHeight = ChildSize::Own;
    ENGINE_FIELDS(LineLayout, LayoutGroup, spacing, childWidth, childHeight)
};

/// From left to right.
class RowLayout : public LineLayout {
    int MainAxis() const override { return 0; }
    ENGINE_FIELDS(RowLayout, LineLayout)
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
    int MainAxis() const override { return 1; }
    ENGINE_FIELDS(ColumnLayout, LineLayout)
};

}  // namespace Engine
