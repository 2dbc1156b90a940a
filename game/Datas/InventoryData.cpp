/*
 * Cleans both equipment lists of a loaded inventory, logging each item it removes.
 */
#include "game/Datas/InventoryData.h"

#include "engine/Core/Log.h"
#include "engine/Core/Text.h"

using namespace Engine;

void InventoryData::Validate(const FieldReader& in) {
    // Removing an item instead of failing keeps the rest of the inventory, in its order.
    const auto isSkipped = [&in](const EquipmentItem& item) {
        if (item.IsValid()) return false;
        Log::Error(Text::Format("{0}: skipped the impossible item {1}", in.Context().Describe(), ToJson(item)));
        return true;
    };
    std::erase_if(EquippedItemList, isSkipped);
    std::erase_if(EquipmentItemList, isSkipped);
}
