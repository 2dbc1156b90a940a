/*
 * Writes the mission's price, formatted as money, into its label when UpdateItem is called.
 */
#include "game/UI/ListItem/ListItemReputationMission.h"

#include "engine/UI/Label.h"
#include "game/Managers/GameManager.h"

ENGINE_COMPONENT(ListItemReputationMission)

void ListItemReputationMission::UpdateItem() {
    priceText->SetText(GameManager::GetFormattedMoney(price));
}
