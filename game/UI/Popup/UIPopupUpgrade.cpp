/*
 * Asks the rows in turn and stops at the first that can be upgraded; an empty list gives false.
 */
#include "game/UI/Popup/UIPopupUpgrade.h"

#include <algorithm>

#include "game/UI/ListItem/ListItemUpgradeStat.h"

using namespace Engine;

ENGINE_COMPONENT(UIPopupUpgrade)

bool UIPopupUpgrade::CheckReddot() const {
    return std::ranges::any_of(upgradeStatList, [](const Ref<ListItemUpgradeStat>& row) { return row->CanUpgrade(); });
}
