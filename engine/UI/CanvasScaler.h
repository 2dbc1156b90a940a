#pragma once

#include "engine/Core/Enum.h"
#include "engine/Scene/Component.h"

namespace Engine {

enum class ScaleMode {
    Expand,  ///< The whole reference resolution always shows, with more to see on one axis.
    Match,   ///< Follows the width, the height or a blend of both.
};
ENGINE_ENUM(ScaleMode, Expand, Match)

/// Scales the screen canvas on its object, so that it can be laid out for one resolution. Changes take effect
/// with the frame's layout.
class CanvasScaler : public Component {
public:
    void SetReferenceResolution(Vec2 value) { referenceResolution = value; }
    /// In `Match` mode, 0 follows the width and 1 the height.
    float MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float value) { match = value; }

    /// Pixels to a unit.
    float ScaleFor(Vec2 screen) const;

private:
    Vec2 referenceResolution{720.f, 1280.f};
    ScaleMode mode = ScaleMode::Expand;
    float match = 0.f;
    ENGINE_FIELDS(CanvasScaler, Component, referenceResolution, mode, match)
};

}  // namespace Engine
