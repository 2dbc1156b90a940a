#pragma once

#include <string>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/Event.h"
#include "engine/Core/Rect.h"
#include "engine/UI/Alignment.h"

namespace Engine {

/// A line of text over everything else, for one frame. Text wider than its area runs on.
struct ImmediateLabel {
    Rect area;  ///< In pixels from the screen's TOP left.
    std::string text;
    Color color;
    float fontSize = 24.f;
    Alignment alignment = Alignment::TopLeft;
};

/// Text that needs no objects, for development aids. Reach it through `Global<ImmediateLabels>()`.
struct ImmediateLabels {
    /// Raised for each frame that is drawn; a listener adds its labels to the list.
    Event<std::vector<ImmediateLabel>*> OnDraw;

    std::vector<ImmediateLabel> Collect() const {
        std::vector<ImmediateLabel> labels;
        OnDraw.Raise(&labels);
        return labels;
    }
};

}  // namespace Engine
