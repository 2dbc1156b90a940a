/*
 * Ties one upgrade type to a button, a price and a row of level marks. A click goes through Buy to
 * the restaurant manager, whose OnUpgrade event brings the row back up to date through
 * UpdateHandler.
 */
#include "floor/Scripts/UI/UpgradeHandler.h"

#include "engine/UI/Controls/Button.h"
#include "engine/UI/Label.h"
#include "floor/Scripts/Core/RestaurantManager.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(UpgradeHandler)

void UpgradeHandler::OnFirstFrame() {
    upgradeButton->OnClick.Subscribe(this, &UpgradeHandler::Buy);
    RestaurantManager::Instance()->OnUpgrade.Subscribe(this, &UpgradeHandler::UpdateHandler);
}

void UpgradeHandler::Buy() {
    RestaurantManager& floor = *RestaurantManager::Instance();
    // The button may have been enabled before the money was spent elsewhere, so the purchase is
    // checked again. A refusal refreshes the row here, as no purchase does it.
    if (floor.CanPurchase(upgradeType)) {
        floor.PurchaseUpgrade(upgradeType);
    } else {
        UpdateHandler();
    }
}

void UpgradeHandler::UpdateHandler() {
    constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
    const RestaurantManager& floor = *RestaurantManager::Instance();
    const int level = floor.GetUpgradeLevel(upgradeType);
    // At level 2 the marks 0 and 1 take the active colour and the rest turn grey.
    for (int i = 0; const auto& indicator : indicators) indicator->SetColor(i++ < level ? activeColor : Grey);
    priceLabel->SetText(
        level < MaxUpgradeLevel ? RestaurantManager::GetFormattedMoney(floor.GetUpgradePrice(upgradeType)) : "MAX");
    upgradeButton->SetInteractable(floor.CanPurchase(upgradeType));
}

}  // namespace Pebblewick::Tinderfall
