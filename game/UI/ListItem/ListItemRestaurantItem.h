#pragma once

#include "game/Datas/RestaurantData.h"
#include "game/UI/Widgets.h"

/// The choice between the basic and the advanced variant of one part of the current side restaurant.
class ListItemRestaurantItem : public Engine::Component {
public:
    void UpdateItem();
    /// Takes no money.
    void OnClickUnlock();
    void OnClickLeftContent() { Choose(false); }
    void OnClickRightContent() { Choose(true); }

private:
    void Choose(bool isAdvanced);

    RestaurantUpgradeType upgradeType = RestaurantUpgradeType::Seat;
    Engine::Ref<Engine::Object> unlockBox;
    Engine::Ref<Engine::Label> priceText;
    Engine::Ref<Engine::Object> leftCheckBox;
    Engine::Ref<Engine::Image> leftImage;
    Engine::Ref<Engine::Object> rightCheckBox;
    Engine::Ref<Engine::Image> rightImage;
    Engine::Ref<Engine::Label> statText;
    ENGINE_FIELDS(ListItemRestaurantItem, Component, upgradeType, unlockBox, priceText, leftCheckBox, leftImage,
                  rightCheckBox, rightImage, statText)
    ENGINE_OPERATIONS(ListItemRestaurantItem, Component, OnClickUnlock, OnClickLeftContent, OnClickRightContent)
};
