/*
 * Bases bonuses and prices on one rank that runs on through levels and grades.
 */
#include "game/Inventory/EquipmentItem.h"

#include <cmath>

using namespace Engine;

bool EquipmentItem::IsValid() const {
    return !EnumName(type).empty() && !EnumName(grade).empty() && level >= 1 && level <= MaxLevel;
}

bool EquipmentItem::CanMerge(const EquipmentItem& other) const {
    return *this == other && (grade != EquipmentGrade::Legendary || level < MaxLevel);
}

void EquipmentItem::Merge() {
    // Common at level 3 turns into Rare at level 1, so the rank goes from 3 to 4. Check CanMerge
    // first, since Legendary has no next grade.
    if (++level <= MaxLevel) return;
    grade = static_cast<EquipmentGrade>(static_cast<int>(grade) + 1);
    level = 1;
}

float EquipmentItem::GetStat(StatType stat) const {
    const auto rank = static_cast<float>(Rank());
    switch (stat) {
        case StatType::Hp:
        case StatType::Damage:
        case StatType::CookingSpeed:
        case StatType::HarvestSpeed:
        case StatType::FishingSpeed: return 0.2f * rank;
        case StatType::MoveSpeed: return 0.25f * rank;
        case StatType::Capacity: return rank;
        default: return 0;
    }
}

// Each rank doubles the price, so merging two items never changes what they are worth.
int EquipmentItem::GetSellPrice() const {
    // Rank 4 sells for 8. An unread item has rank 0, whose 0.5 truncates to 0 and is lifted to 1.
    return std::max(1, TruncateToInt(std::exp2(Rank() - 1)));
}
