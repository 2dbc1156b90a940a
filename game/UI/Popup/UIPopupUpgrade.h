#pragma once

#include <vector>

#include "game/UI/Popup/UIPopupBase.h"

class ListItemUpgradeStat;

/// Lists the player's or the employees' stats for sale.
class UIPopupUpgrade : public UIPopupBase {
public:
    /// Whether some row can be bought now.
    bool CheckReddot() const;

private:
    std::vector<Engine::Ref<ListItemUpgradeStat>> upgradeStatList;
    ENGINE_FIELDS(UIPopupUpgrade, UIPopupBase, upgradeStatList)
};
