/*
 * Finds a stat's level, prices and buys its next level, and looks up what worn equipment adds to
 * it. Levels live in two records: the player's own stats in playerData and the employees' in
 * sceneData. StoredLevel is the one place that maps a stat to its field, and both reading and
 * upgrading go through it. Equipment is separate: SlotStats links a stat to the slot whose item
 * improves it.
 */
#include <algorithm>
#include <cmath>

#include "game/Managers/GameManager.h"

using namespace Engine;

namespace {

/// The stats that each slot improves.
constexpr std::pair<EquipmentType, StatType> SlotStats[] = {
    {EquipmentType::Hat, StatType::HarvestSpeed}, {EquipmentType::Hat, StatType::FishingSpeed},
    {EquipmentType::Outfit, StatType::Hp},        {EquipmentType::Outfit, StatType::Capacity},
    {EquipmentType::Weapon, StatType::Damage},    {EquipmentType::Weapon, StatType::CookingSpeed},
    {EquipmentType::Shoes, StatType::MoveSpeed},
};

}  // namespace

// Gives the address of the live field, so that UpgradeStat can write through the same mapping.
// Null for a value that is none of the listed stats.
const int* GameManager::StoredLevel(StatType stat) const {
    switch (stat) {
        case StatType::Hp: return &playerData.Hp;
        case StatType::Damage: return &playerData.Damage;
        case StatType::MoveSpeed: return &playerData.MoveSpeed;
        case StatType::Capacity: return &playerData.Capacity;
        case StatType::CookingSpeed: return &playerData.CookingSpeed;
        case StatType::HarvestSpeed: return &playerData.HarvestSpeed;
        case StatType::FishingSpeed: return &playerData.FishingSpeed;
        case StatType::EmployeeSpeed: return &sceneData.EmployeeSpeed;
        case StatType::EmployeeCapacity: return &sceneData.EmployeeCapacity;
        case StatType::EmployeeCookingSpeed: return &sceneData.EmployeeCookingSpeed;
        case StatType::EmployeeHarvestSpeed: return &sceneData.EmployeeHarvestSpeed;
        case StatType::EmployeeFishingSpeed: return &sceneData.EmployeeFishingSpeed;
    }
    return nullptr;
}

int GameManager::GetStatLevel(StatType stat) const {
    // Far above what is sold, but it keeps a tampered record from overflowing a stat.
    constexpr int HighestLevel = 1'000'000;
    const int* level = StoredLevel(stat);
    return level ? std::clamp(*level, 0, HighestLevel) : 0;
}

int GameManager::GetUpgradePrice(StatType stat) const {
    constexpr float PriceStep = 50;
    const float growth = std::pow(upgradeGrowthFactor, static_cast<float>(GetStatLevel(stat)));
    const float price = std::nearbyint(growth * static_cast<float>(baseUpgradePrice));
    // Rounds to the nearest multiple of 50. In the default rounding mode a tie goes to the even
    // multiple: 125 is 2.5 steps and becomes 100, while 175 is 3.5 steps and becomes 200.
    return RoundToInt(std::nearbyint(price / PriceStep) * PriceStep);
}

void GameManager::UpgradeStat(StatType stat) {
    // The price depends on the current level, so it is taken before the level rises; the other way
    // round would charge for the level after. The balance is not checked here.
    AdjustMoney(-GetUpgradePrice(stat));
    // The cast is sound because this method is not const, so the record is writable. Going through
    // GetStatLevel also repairs a bad level: a stored -3 counts as 0 and becomes 1.
    if (int* level = const_cast<int*>(StoredLevel(stat))) *level = GetStatLevel(stat) + 1;
    OnUpgrade.Raise();
    CompletePurchase();
}

float GameManager::GetEquippedItemStat(StatType stat) const {
    const auto* slot = std::ranges::find(SlotStats, stat, [](const auto& entry) { return entry.second; });
    // The employee stats have no slot, so equipment adds nothing to them.
    if (slot == std::end(SlotStats)) return 0;
    // At most one item counts: the first equipped one whose type is the slot's.
    const auto worn = std::ranges::find(inventoryData.EquippedItemList, slot->first, &EquipmentItem::Type);
    return worn == inventoryData.EquippedItemList.end() ? 0 : worn->GetStat(stat);
}

std::vector<StatType> GameManager::GetEquipmentStatType(EquipmentType type) {
    std::vector<StatType> stats;
    for (const auto& [slot, stat] : SlotStats) {
        if (slot == type) stats.push_back(stat);
    }
    return stats;
}
