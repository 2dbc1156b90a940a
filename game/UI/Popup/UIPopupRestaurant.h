#pragma once

#include <vector>

#include "game/UI/Popup/UIPopupBase.h"

class ListItemRestaurantItem;

/// Furnishes the game manager's current side restaurant. Without one it does not open.
class UIPopupRestaurant : public UIPopupBase {
public:
    void Open() override;
    void Refresh();

private:
    std::vector<Engine::Ref<ListItemRestaurantItem>> listItemRestaurant;
    ENGINE_FIELDS(UIPopupRestaurant, UIPopupBase, listItemRestaurant)
};
