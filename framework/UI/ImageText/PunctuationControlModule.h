#pragma once

#include "engine/UI/UIComponent.h"

namespace Quillbarn::UI {

/// The picture inside a glyph, which is pivoted apart from the glyph's place in the row.
class PunctuationControlModule : public Engine::UIComponent {
public:
    void SetPivot(Engine::Vec2 pivot) { Rectangle().SetPivot(pivot); }
    /// Also puts it back on its anchor.
    void SetSize(Engine::Vec2 size);
    /// Lowers it by a share of its height.
    void SetProperYPos();

private:
    float Y_POS_OFFSET = 0.25f;
    ENGINE_FIELDS(PunctuationControlModule, UIComponent, Y_POS_OFFSET)
};

}  // namespace Quillbarn::UI
