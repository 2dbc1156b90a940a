/*
 * Declares a popup that leaves all channel state to its rows. Refresh is also exposed as an
 * operation, apart from Open.
 */
#pragma once

#include <vector>

#include "game/UI/Popup/UIPopupBase.h"

class ListItemSNS;

/// Lists the social channels.
class UIPopupSNS : public UIPopupBase {
public:
    void Open() override;
    void Refresh();

private:
    std::vector<Engine::Ref<ListItemSNS>> listItemSNS;
    ENGINE_FIELDS(UIPopupSNS, UIPopupBase, listItemSNS)
    ENGINE_OPERATIONS(UIPopupSNS, UIPopupBase, Refresh)
};
