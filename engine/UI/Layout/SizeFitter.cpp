#include "engine/UI/Layout/SizeFitter.h"

#include <algorithm>

#include "engine/UI/Layout/Layout.h"

namespace Engine {

ENGINE_COMPONENT(SizeFitter)

void SizeFitter::SetFit(Fit horizontal, Fit vertical) {
    width = horizontal;
    height = vertical;
    Layout::MarkDirty(Object());
}

std::optional<float> SizeFitter::FittedSize(int axis) const {
    const Fit fit = axis == 0 ? width : height;
    if (fit == Fit::None) return std::nullopt;
    const LayoutSizes sizes = Layout::Measure(Object(), axis);
    const float size = fit == Fit::Min ? sizes.min : sizes.preferred;
    return axis == 0 && maxWidth ? std::min(size, *maxWidth) : size;
}

void SizeFitter::OnEnable() {
    Layout::MarkDirty(Object());
}

}  // namespace Engine
