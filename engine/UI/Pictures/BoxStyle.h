#pragma once

#include <optional>

#include "engine/Core/Color.h"
#include "engine/Core/Fields.h"
#include "engine/Core/Rect.h"

namespace Engine {

class MeshBuilder;

/// A rounded box that is sharp at every size. Lengths are in canvas units.
struct BoxStyle {
    float radius = 20.f;                ///< Held to half the shorter side, so a large one makes a pill or a disc.
    std::optional<float> bottomRadius;  ///< When the lower corners differ.
    Color top;
    std::optional<Color> bottom;  ///< Makes the face a gradient.
    float border = 0.f;
    Color borderColor = Color::FromRgb(0x4A2718);
    float lip = 0.f;  ///< A thick lower edge inside the border; a negative one is at the top, as in a hollow.
    Color lipColor{0.f, 0.f, 0.f, 0.2f};
    float gloss = 0.f;   ///< Opacity of a highlight along the top.
    float glow = 0.f;    ///< Opacity of a soft light in the middle.
    float shadow = 0.f;  ///< How far it falls below the box.
    Color shadowColor = Color::FromRgb(0x4A2718, 0.25f);
    float blur = 0.f;  ///< Of the face's edge.
    ENGINE_RECORD(radius, bottomRadius, top, bottom, border, borderColor, lip, lipColor, gloss, glow, shadow,
                  shadowColor, blur)

    void AddTo(MeshBuilder& mesh, const Rect& area, Color tint) const;
};

}  // namespace Engine
