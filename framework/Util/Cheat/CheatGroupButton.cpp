/*
 * Fills in a tab's name, passes its clicks to the panel's callback and recolours it on selection.
 */
#include "framework/Util/Cheat/CheatGroupButton.h"

namespace Quillbarn::Util::Cheat {

ENGINE_COMPONENT(CheatGroupButton)

void CheatGroupButton::Init(const std::string& groupName, std::function<void()> onClickGroupTab) {
    Object().SetName(groupName);
    _textName->SetText(groupName);
    // An empty callback is not subscribed, so such a tab ignores presses.
    if (onClickGroupTab) _groupBtn->OnClick.Subscribe(this, std::move(onClickGroupTab));
}

void CheatGroupButton::Select(bool isSelect) {
    for (const auto& image : {_imgBg, _imgInner}) image->SetColor(isSelect ? COLOR_SELECTED : COLOR_DESELECTED);
}

void CheatGroupButton::Release() {
    // Drops every subscriber of the button, not just the one from Init.
    if (_groupBtn) _groupBtn->OnClick.Clear();
}

}  // namespace Quillbarn::Util::Cheat
