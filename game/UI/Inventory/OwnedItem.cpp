/*
 * Ties an item's copy to its list and index, so that a holder can check the place before changing
 * the list.
 */
#include "game/UI/Inventory/OwnedItem.h"

#include "game/Managers/GameManager.h"

std::vector<EquipmentItem>& OwnedItem::List() const {
    GameManager& game = *GameManager::Instance();
    return isWorn ? game.EquippedItemList() : game.EquipmentItemList();
}

bool OwnedItem::IsInPlace() const {
    // The bounds test must come first, as the list may have shrunk below the index.
    return index < List().size() && List()[index] == item;
}

void OwnedItem::Remove() const {
    List().erase(List().begin() + static_cast<std::ptrdiff_t>(index));
}
