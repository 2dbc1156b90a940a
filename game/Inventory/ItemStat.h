#pragma once

#include "game/Inventory/EquipmentItem.h"

/// A row of a table of equipment bonuses.
struct ItemStat {
    ::EquipmentType EquipmentType{};
    ::StatType StatType{};
    ::EquipmentGrade EquipmentGrade{};
    float StatValue = 0;
    float Multiplier = 0;
    ENGINE_RECORD(EquipmentType, StatType, EquipmentGrade, StatValue, Multiplier)
};
