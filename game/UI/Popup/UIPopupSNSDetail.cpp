/*
 * Shows one channel's offer, with the offer row as the single holder of the channel.
 */
#include "game/UI/Popup/UIPopupSNSDetail.h"

#include "engine/UI/Image.h"
#include "game/UI/ListItem/ListItemSNS.h"

ENGINE_COMPONENT(UIPopupSNSDetail)

void UIPopupSNSDetail::Open(ListItemSNS::ESNSType type) {
    // Refresh reads the type back from the offer, so it must be set first.
    offer->SetType(type);
    Refresh();
    Open();
}

void UIPopupSNSDetail::Refresh() {
    const auto channel = static_cast<size_t>(offer->Type());
    // A channel beyond the end of the list keeps the previous picture.
    if (channel < backgroundImageList.size()) backgroundImage->SetSprite(backgroundImageList[channel]);
    if (channel < snsIconList.size()) snsIcon->SetSprite(snsIconList[channel]);
    offer->UpdateItem();
}
