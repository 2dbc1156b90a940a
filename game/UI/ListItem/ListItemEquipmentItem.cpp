/*
 * Draws one inventory cell and turns touches on it into events. UpdateItem stores the item in
 * ItemData, and the pointer handlers read it from there when they raise their events. The start
 * and the movement of a drag are reported just for a filled cell, while drops, clicks and the end
 * of a drag are reported for an empty one too.
 */
#include "game/UI/ListItem/ListItemEquipmentItem.h"

#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "game/UI/Inventory/EquipmentPicture.h"

using namespace Engine;

ENGINE_COMPONENT(ListItemEquipmentItem)

void ListItemEquipmentItem::UpdateItem(const std::optional<OwnedItem>& owned) {
    ItemData = owned;
    BlockRaycast(owned.has_value());
    if (owned) return ShowEquipment(owned->item, *backgroundImage, *itemImage, *levelText);
    backgroundImage->SetSprite(Asset<Sprite>::Load("Sprite/Box_None"));
    itemImage->Object().SetActive(false);
    levelText->Object().SetActive(false);
}

void ListItemEquipmentItem::BlockRaycast(bool blocks) {
    canvasGroup->SetBlocksTouches(blocks);
}

// Listeners redraw the cell, so each event carries a copy of what it held.
void ListItemEquipmentItem::OnDrop(const PointerEvent& /*event*/) {
    OnDropEvent.Raise(std::optional(ItemData));
}

void ListItemEquipmentItem::OnBeginDrag(const PointerEvent& /*event*/) {
    if (ItemData) OnBeginDragEvent.Raise(OwnedItem(*ItemData));
}

void ListItemEquipmentItem::OnDrag(const PointerEvent& event) {
    if (ItemData) OnDragEvent.Raise(event.position);
}

void ListItemEquipmentItem::OnEndDrag(const PointerEvent& /*event*/) {
    // Raised without a look at ItemData, so the end is still reported if the cell was emptied
    // during the drag.
    OnEndDragEvent.Raise();
}

void ListItemEquipmentItem::OnPointerClick(const PointerEvent& /*event*/) {
    OnClickEvent.Raise(std::optional(ItemData));
}
