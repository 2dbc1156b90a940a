/*
 * Keeps a worn-item cell open to drops and names itself as the target of each one.
 */
#include "game/UI/ListItem/ListItemEquippedItem.h"

#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

using namespace Engine;

ENGINE_COMPONENT(ListItemEquippedItem)

void ListItemEquippedItem::UpdateItem(const std::optional<OwnedItem>& owned) {
    ListItemEquipmentItem::UpdateItem(owned);
    // The base call switches touches off for an empty cell, so this has to come after it.
    BlockRaycast(true);
    emptyMark->SetActive(!owned);
}

void ListItemEquippedItem::OnDrop(const PointerEvent& event) {
    ListItemEquipmentItem::OnDrop(event);
    OnEquipEvent.Raise(this);
}
