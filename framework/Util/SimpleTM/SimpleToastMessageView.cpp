/*
 * Applies the settings to the canvas and the toast inside it.
 */
#include "framework/Util/SimpleTM/SimpleToastMessageView.h"

#include "engine/UI/Canvas.h"

namespace Quillbarn::Util::STM {

using namespace Engine;

ENGINE_COMPONENT(SimpleToastMessageView)

void SimpleToastMessageView::Init(const SimpleToastMessageSettings& settings) {
    // Stored on the first call only; otherwise an offset of 10 applied twice would move the toast
    // by 20.
    if (!_orgAlignPos) _orgAlignPos = _rtfAlign->AnchoredPosition();
    _rtfAlign->SetAnchoredPosition(*_orgAlignPos + settings.PositionOffset);
    _itemView->Init(settings);
    if (auto* canvas = GetComponent<Canvas>()) canvas->SetSortingOrder(settings.SortingOrder);
}

}  // namespace Quillbarn::Util::STM
