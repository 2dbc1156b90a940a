/*
 * Changes the money and gem balances in their in-memory records, keeps each sum from overflowing,
 * and announces the new balance as short text.
 */
#include <algorithm>

#include "engine/Core/Text.h"
#include "game/Buildings/FoodCart.h"
#include "game/Managers/GameManager.h"

using namespace Engine;

std::string GameManager::GetFormattedMoney(std::int64_t amount) {
    constexpr std::pair<std::int64_t, char> Units[] = {
        {1'000'000'000'000, 't'}, {1'000'000'000, 'b'}, {1'000'000, 'm'}, {1'000, 'k'}};
    for (const auto& [unit, letter] : Units) {
        // Units run from largest to smallest, so the first one that fits wins: 1,500 passes over
        // t, b and m and becomes "1.5k".
        if (amount >= unit) return Text::Of(static_cast<float>(amount) / static_cast<float>(unit), "0.##") + letter;
    }
    return Text::Of(amount);
}

void GameManager::AdjustMoney(int amount) {
    // A stored balance can be anything, and the sum must not overflow.
    const std::int64_t balance = std::clamp(sceneData.Money, INT64_MIN / 2, INT64_MAX / 2);
    sceneData.Money = std::min(balance + amount, MaxMoney);
    OnChangeMoney.Raise(GetFormattedMoney(sceneData.Money));
    // Only a flag is set here; the loop in RefreshTutorialDeferred picks it up, so many changes
    // within a second cost one refresh.
    if (amount != 0) NeedRefreshTutorialDeferred = true;
}

void GameManager::AdjustGem(int amount) {
    inventoryData.Gem = SaturateToInt(std::int64_t{inventoryData.Gem} + amount);
    OnChangeGem.Raise(GetFormattedMoney(inventoryData.Gem));
}

int GameManager::TotalFoodCartMoney() const {
    int total = 0;
    for (const Ref<FoodCart>& cart : FoodCartList) {
        if (cart->Object().IsActive()) total += cart->EffectivePrice();
    }
    return total;
}
