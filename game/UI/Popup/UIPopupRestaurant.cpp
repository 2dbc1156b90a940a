/*
 * Checks for a current restaurant before anything is shown, so a refused Open leaves both the
 * popup and its rows as they were.
 */
#include "game/UI/Popup/UIPopupRestaurant.h"

#include "game/Managers/GameManager.h"
#include "game/UI/ListItem/ListItemRestaurantItem.h"

ENGINE_COMPONENT(UIPopupRestaurant)

void UIPopupRestaurant::Open() {
    if (!GameManager::Instance()->CurrentRestaurant()) return;
    UIPopupBase::Open();
    Refresh();
}

void UIPopupRestaurant::Refresh() {
    for (const auto& row : listItemRestaurant) row->UpdateItem();
}
