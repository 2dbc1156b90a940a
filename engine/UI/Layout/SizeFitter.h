#pragma once

#include <optional>

#include "engine/Core/Enum.h"
#include "engine/UI/UIComponent.h"

namespace Engine {

enum class Fit { None, Min, Preferred };
ENGINE_ENUM(Fit, None, Min, Preferred)

/// Sizes its rectangle to the label, image or layout group on the same object.
class SizeFitter : public UIComponent {
public:
    void SetFit(Fit horizontal, Fit vertical);
    /// Nothing for an axis that it leaves alone.
    std::optional<float> FittedSize(int axis) const;

private:
    void OnEnable() override;

    Fit width = Fit::None;
    Fit height = Fit::None;
    std::optional<float> maxWidth;  ///< Beyond this a label wraps or shrinks.
    ENGINE_FIELDS(SizeFitter, UIComponent, width, height, maxWidth)
};

}  // namespace Engine
