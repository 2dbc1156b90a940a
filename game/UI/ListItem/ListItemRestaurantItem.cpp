/*
 * Shows one upgradable part of the current restaurant and lets the player switch between its two
 * variants. The restaurant holds the state: UpdateItem reads it to fill the cell, and Choose
 * changes it and then redraws. The restaurant is fetched anew at each call, so the cell follows a
 * change of restaurant at its next redraw.
 */
#include "game/UI/ListItem/ListItemRestaurantItem.h"

#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "game/Buildings/Restaurant.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/LanguageManager.h"

ENGINE_COMPONENT(ListItemRestaurantItem)

namespace {

// Dereferences without a check, so a current restaurant must exist before the cell is drawn or
// tapped.
Restaurant& CurrentRestaurant() {
    return *GameManager::Instance()->CurrentRestaurant();
}

}  // namespace

void ListItemRestaurantItem::UpdateItem() {
    Restaurant& restaurant = CurrentRestaurant();
    const bool isAdvanced = restaurant.CheckAdvanced(upgradeType);
    unlockBox->SetActive(!restaurant.CheckUnlockedUpgrade(upgradeType));
    leftCheckBox->SetActive(!isAdvanced);
    rightCheckBox->SetActive(isAdvanced);
    priceText->SetText(GameManager::GetFormattedMoney(restaurant.GetUpgradePrice(upgradeType)));

    const bool raisesPrice = upgradeType == RestaurantUpgradeType::Table || upgradeType == RestaurantUpgradeType::Food;
    // The income is that of the variant in use, so the text can change with the choice.
    const std::string income = GameManager::GetFormattedMoney(restaurant.GetIncome(upgradeType, isAdvanced));
    statText->SetText(CommonText(raisesPrice ? TextKey::Price : TextKey::Tip) + " : +" + income);

    // A variant without a sprite leaves the image as it was.
    if (const auto basic = restaurant.GetSprite(upgradeType, false)) leftImage->SetSprite(basic);
    if (const auto advanced = restaurant.GetSprite(upgradeType, true)) rightImage->SetSprite(advanced);
}

void ListItemRestaurantItem::OnClickUnlock() {
    CurrentRestaurant().UnlockUpgrade(upgradeType);
    unlockBox->SetActive(false);
}

void ListItemRestaurantItem::Choose(bool isAdvanced) {
    CurrentRestaurant().ChangeObject(upgradeType, isAdvanced);
    UpdateItem();
}
