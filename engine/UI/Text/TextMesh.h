#pragma once

#include "engine/UI/MeshBuilder.h"
#include "engine/UI/Text/Paragraph.h"

namespace Engine {

struct TextPaint {
    Color color;
    float weight = 0.f;  // em
    float rim = 0.f;     // em
    Color rimColor;
};

/// One quad for each glyph, and behind them all one for each rim. New glyphs are drawn into the atlases.
void AddText(MeshBuilder& mesh, const TextBlock& block, const TextPaint& paint);

}  // namespace Engine
