/*
 * Turns what the sources on its own object ask for into one fixed size per axis, which layout
 * applies to the rectangle and line layouts take as the member's size.
 */
#include "engine/UI/Layout/SizeFitter.h"

#include <algorithm>

#include "engine/UI/Layout/Layout.h"

namespace Engine {

ENGINE_COMPONENT(SizeFitter)

std::optional<float> SizeFitter::FittedSize(int axis) const {
    const Fit fit = axis == 0 ? width : height;
    if (fit == Fit::None) return std::nullopt;
    const LayoutSizes sizes = Layout::Measure(Object(), axis);
    return fit == Fit::Min ? sizes.min : sizes.preferred;
}

void SizeFitter::OnEnable() {
    Layout::MarkDirty(Object());
}

}  // namespace Engine
