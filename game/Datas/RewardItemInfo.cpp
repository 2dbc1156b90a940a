#include "game/Datas/RewardItemInfo.h"

#include "game/Managers/GameManager.h"

void RewardItemInfo::Pay() const {
    GameManager& game = *GameManager::Instance();
    if (Type != CurrencyType::Gem) return game.AdjustMoney(Amount);
    game.AdjustGem(Amount);
    game.SaveInventoryData();
}
