/*
 * Has the rows update themselves on each opening, after the base popup has opened.
 */
#include "game/UI/Popup/UIPopupSNS.h"

#include "game/UI/ListItem/ListItemSNS.h"

ENGINE_COMPONENT(UIPopupSNS)

void UIPopupSNS::Open() {
    UIPopupBase::Open();
    Refresh();
}

void UIPopupSNS::Refresh() {
    for (const auto& row : listItemSNS) row->UpdateItem();
}
