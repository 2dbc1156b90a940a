/*
 * Gives layout groups their common tools: which children take part, where aligned content starts,
 * and how a member is set along one axis without disturbing the other. Starts count from the left
 * or downwards from the top.
 */
#include "engine/UI/Layout/LayoutGroup.h"

#include "engine/UI/Enabled.h"
#include "engine/UI/Layout/Layout.h"
#include "engine/UI/Layout/LayoutElement.h"

namespace Engine {

std::vector<UIRect*> LayoutGroup::Members() const {
    std::vector<UIRect*> members;
    members.reserve(Object().Children().size());
    for (const auto& child : Object().Children()) {
        auto* rectangle = child->IsActive() ? child->GetComponent<UIRect>() : nullptr;
        const auto* element = FindEnabled<LayoutElement>(*child);
        if (rectangle && !(element && element->IsIgnored())) members.push_back(rectangle);
    }
    return members;
}

float LayoutGroup::AlignedStart(int axis, float length) const {
    const float spare = Rectangle().Size()[axis] - TotalPadding(axis) - length;
    // Padding runs left, bottom, right, top, so x and w are the sides where counting starts. The
    // vertical share is turned round because y points up.
    return axis == 0 ? padding.x + spare * PointOf(align).x : padding.w + spare * (1.f - PointOf(align).y);
}

void LayoutGroup::Place(UIRect& member, int axis, float start, float length) {
    Vec2 size = member.Size();
    size[axis] = length;
    // With both anchors in the top left corner, the size delta is the size itself and positions
    // count from that corner.
    member.SetAnchors({0.f, 1.f}, {0.f, 1.f});
    member.SetSizeDelta(size);

    Vec2 position = member.AnchoredPosition();
    // Going down is negative: start 10, length 40 and pivot 0.5 give -10 - 20 = -30.
    position[axis] = axis == 0 ? start + length * member.Pivot().x : -start - length * (1.f - member.Pivot().y);
    member.SetAnchoredPosition(position);
}

void LayoutGroup::MarkDirty() {
    Layout::MarkDirty(Object());
}

}  // namespace Engine
