/*
 * Gems are credited and saved with the inventory; any other currency counts as money and is saved
 * with the game data.
 */
#include "game/Datas/RewardItemInfo.h"

#include "game/Managers/GameManager.h"

void RewardItemInfo::Pay() const {
    GameManager& game = *GameManager::Instance();
    if (Type == CurrencyType::Gem) {
        game.AdjustGem(Amount);
        game.SaveInventoryData();
    } else {
        game.AdjustMoney(Amount);
        game.SaveGameData();
    }
}
