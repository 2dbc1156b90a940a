/*
 * Sizes the picture inside a glyph and shifts it.
 */
#include "framework/UI/ImageText/PunctuationControlModule.h"

namespace Quillbarn::UI {

using namespace Engine;

ENGINE_COMPONENT(PunctuationControlModule)

void PunctuationControlModule::SetSize(Vec2 size) {
    Rectangle().SetSizeDelta(size);
    Rectangle().SetAnchoredPosition(Vec2(0));
}

void PunctuationControlModule::SetProperYPos() {
    // Uses the present height, so SetSize comes first; called later, it would undo the shift.
    Rectangle().SetAnchoredPosition({0, -Y_POS_OFFSET * Rectangle().Size().y});
}

}  // namespace Quillbarn::UI
