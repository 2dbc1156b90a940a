/*
 * Passes a refresh on to the mission rows, and leaves the rank rows and the score label untouched.
 */
#include "game/UI/Popup/UIPopupReputation.h"

#include "engine/UI/Label.h"
#include "game/UI/ListItem/ListItemReputationMission.h"
#include "game/UI/ListItem/ListItemReputationRank.h"

ENGINE_COMPONENT(UIPopupReputation)

void UIPopupReputation::Refresh() {
    for (const auto& mission : listItemReputationMission) mission->UpdateItem();
}
