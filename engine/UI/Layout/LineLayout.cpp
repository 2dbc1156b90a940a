/*
 * Sets members one after another along the main axis, where their sizes add up, while across it
 * the largest counts. MeasureMember settles what each member asks, and Measure sums that up for
 * the parent. ArrangeAlong uses the same sums to squeeze members towards their minimum or to share
 * out spare room, so both must treat gaps and padding alike.
 */
#include "engine/UI/Layout/LineLayout.h"

#include <algorithm>

#include "engine/UI/Enabled.h"
#include "engine/UI/Layout/Layout.h"
#include "engine/UI/Layout/SizeFitter.h"

namespace Engine {

ENGINE_COMPONENT(RowLayout)
ENGINE_COMPONENT(ColumnLayout)

LayoutSizes LineLayout::Measure(int axis) {
    const bool along = axis == MainAxis();
    const auto join = [along](float a, float b) { return along ? a + b : std::max(a, b); };
    const std::vector<UIRect*> members = Members();
    // The default of -1 would falsify the sum of shares, so it starts at 0.
    LayoutSizes total{.flexible = 0.f};
    for (UIRect* member : members) {
        const LayoutSizes sizes = MeasureMember(*member, axis);
        total = {join(total.min, sizes.min), join(total.preferred, sizes.preferred),
                 join(total.flexible, sizes.flexible)};
    }
    const float gaps = along && !members.empty() ? spacing * static_cast<float>(members.size() - 1) : 0.f;
    return {total.min + gaps + TotalPadding(axis), total.preferred + gaps + TotalPadding(axis), total.flexible};
}

void LineLayout::Arrange(int axis) {
    axis == MainAxis() ? ArrangeAlong(axis) : ArrangeAcross(axis);
}

LayoutSizes LineLayout::MeasureMember(UIRect& member, int axis) const {
    const ChildSize sizing = axis == 0 ? childWidth : childHeight;
    const auto* fitter = FindEnabled<SizeFitter>(member.Object());
    const std::optional<float> fitted = fitter ? fitter->FittedSize(axis) : std::nullopt;
    // A fitter's size wins over the child setting, so that the group and the fitter do not set
    // different sizes in turn. Equal minimum and preferred sizes keep the member from being
    // squeezed, and a share of 0 from growing.
    if (fitted || sizing == ChildSize::Own) {
        const float size = fitted.value_or(member.Size()[axis]);
        return {size, size, 0.f};
    }
    LayoutSizes sizes = Layout::Measure(member.Object(), axis);
    // Guarantees one share but keeps a larger one that the member asks for.
    if (sizing == ChildSize::Expand) sizes.flexible = std::max(sizes.flexible, 1.f);
    return sizes;
}

void LineLayout::ArrangeAlong(int axis) {
    const LayoutSizes total = Measure(axis);
    const float room = Rectangle().Size()[axis];
    // Where the room lies between the two totals: 100 and 200 with room for 150 give 0.5, so a
    // member asking for 40 to 80 gets 60.
    const float ease = InverseLerp(total.min, total.preferred, room);
    const float spare = total.flexible > 0.f ? std::max(room - total.preferred, 0.f) : 0.f;

    // The totals include the padding, which AlignedStart takes off by itself, so it is removed
    // from the length here.
    float start = AlignedStart(axis, Lerp(total.min, total.preferred, ease) + spare - TotalPadding(axis));
    for (UIRect* member : Members()) {
        const LayoutSizes sizes = MeasureMember(*member, axis);
        // Spare room of 90 over shares of 1 and 2 gives 30 and 60.
        const float share = spare > 0.f ? spare * sizes.flexible / total.flexible : 0.f;
        const float length = Lerp(sizes.min, sizes.preferred, ease) + share;
        Place(*member, axis, start, length);
        start += length + spacing;
    }
}

void LineLayout::ArrangeAcross(int axis) {
    const float room = Rectangle().Size()[axis] - TotalPadding(axis);
    for (UIRect* member : Members()) {
        const LayoutSizes sizes = MeasureMember(*member, axis);
        // A member with a share fills the room and others stay within it, but the minimum holds
        // even where it overflows.
        const float length = std::max(sizes.min, sizes.flexible > 0.f ? room : std::min(room, sizes.preferred));
        Place(*member, axis, AlignedStart(axis, length), length);
    }
}

}  // namespace Engine
