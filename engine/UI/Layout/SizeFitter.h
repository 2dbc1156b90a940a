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
    /// Nothing for an axis that it leaves alone.
    std::optional<float> FittedSize(int axis) const;

private:
    void OnEnable() override;

    Fit width = Fit::None;
    Fit height = Fit::None;
    ENGINE_FIELDS(SizeFitter, UIComponent, width, height)
};

}  // namespace Engine
