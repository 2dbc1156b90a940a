#pragma once

#include <vector>

#include "engine/UI/Alignment.h"
#include "engine/UI/Layout/LayoutSource.h"
#include "engine/UI/UIComponent.h"

namespace Engine {

/// Places the active children of its object that have a rectangle.
class LayoutGroup : public UIComponent, public LayoutSource {
public:
    /// Left, bottom, right and top.
    Vec4 Padding() const { return padding; }
    void SetPadding(Vec4 value) { Change(padding, value); }
    void SetChildAlignment(Alignment value) { Change(align, value); }

    virtual void Arrange(int axis) = 0;

protected:
    void OnEnable() override { MarkDirty(); }
    void OnChildrenChanged() override { MarkDirty(); }

    std::vector<UIRect*> Members() const;
    float TotalPadding(int axis) const { return padding[axis] + padding[axis + 2]; }
    /// Where something of this length starts when it is aligned inside the padding, from the left or the top.
    float AlignedStart(int axis, float length) const;
    static void Place(UIRect& member, int axis, float start, float length);

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkDirty();
    }

private:
    void MarkDirty();

    Vec4 padding{0.f};
    Alignment align = Alignment::Center;
    ENGINE_FIELDS(LayoutGroup, UIComponent, padding, align)
};

}  // namespace Engine
