#pragma once

#include "engine/Core/Fields.h"
#include "game/Common/StatType.h"

enum class EquipmentType { Hat, Outfit, Weapon, Shoes };
ENGINE_ENUM(EquipmentType, Hat, Outfit, Weapon, Shoes)

enum class EquipmentGrade { Common, Rare, Epic, Legendary };
ENGINE_ENUM(EquipmentGrade, Common, Rare, Epic, Legendary)

/// Something to wear for a bonus. It is a value: equal items cannot be told apart.
class EquipmentItem {
public:
    static constexpr int MaxLevel = 3;

    /// Not valid until it is read.
    EquipmentItem() = default;
    EquipmentItem(EquipmentType type, EquipmentGrade grade, int level) : type(type), grade(grade), level(level) {}

    EquipmentType Type() const { return type; }
    EquipmentGrade Grade() const { return grade; }
    /// Within the grade, from 1.
    int Level() const { return level; }
    /// Type, grade and level all lie in their ranges.
    bool IsValid() const;

    /// Equal items merge, but for the very best.
    bool CanMerge(const EquipmentItem& other) const;
    /// Rises by a level, or from the last level to the next grade.
    void Merge();
    /// The bonus that an item of this grade and level gives to a stat, whatever its type.
    float GetStat(StatType stat) const;
    /// In gems.
    int GetSellPrice() const;

    friend bool operator==(const EquipmentItem&, const EquipmentItem&) = default;

private:
    /// From 1 for the poorest item to 12 for the best.
    int Rank() const { return level + MaxLevel * static_cast<int>(grade); }

    EquipmentType type = EquipmentType::Hat;
    EquipmentGrade grade = EquipmentGrade::Common;
    int level = 0;
    ENGINE_RECORD_AS("Type, Grade, Level", type, grade, level)
};
