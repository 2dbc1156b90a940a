#pragma once

#include <vector>

#include "game/Inventory/EquipmentItem.h"

/// Gems and equipment, shared by all maps.
struct InventoryData {
    int Gem = 0;
    std::vector<EquipmentItem> EquippedItemList;
    std::vector<EquipmentItem> EquipmentItemList;  ///< Owned, but not worn.

private:
    /// Skips the items that are out of range.
    void Validate(const Engine::FieldReader& in);
    ENGINE_RECORD(Gem, EquippedItemList, EquipmentItemList)
};
