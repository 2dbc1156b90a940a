/*
 * Carries an item from cell to cell and turns the drop into a merge, a change of clothes or
 * nothing. OnBeginDrag keeps a copy with its place in dragItemData, and the drop handlers act if
 * IsDragging still finds it there. A successful drop commits the change, which also ends the drag;
 * a refused one leaves the lists alone until OnEndDrag clears up.
 */
#include "engine/UI/Image.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/SoundManager.h"
#include "game/UI/Inventory/EquipmentPicture.h"
#include "game/UI/Inventory/UIPopupInventory.h"
#include "game/UI/ListItem/ListItemEquippedItem.h"

using namespace Engine;

void UIPopupInventory::OnBeginDrag(const OwnedItem& owned) {
    if (isTutorialActive && !canDragForTutorial) return;
    dragItemData = owned;
    ShowEquipment(owned.item, *backgroundImage, *itemImage, *levelText);
    floatingItem->Object().SetActive(true);
    for (const auto& cell : listItemEquipment) cell->BlockRaycast(true);
}

void UIPopupInventory::OnDrag(Vec2 position) {
    floatingItem->SetAnchoredPosition(Vec2(dragAreaTransform->PointToLocal(Vec3(position, 0))));
}

void UIPopupInventory::OnEndDrag() {
    ForgetDrag();
    Refresh();
}

void UIPopupInventory::ForgetDrag() {
    dragItemData.reset();
    floatingItem->Object().SetActive(false);
}

void UIPopupInventory::OnDrop(const std::optional<OwnedItem>& target) {
    // A drop on an empty cell means taking the item off, and Unequip ignores it if the item isn't
    // worn.
    if (!target) return Unequip();
    if (!IsDragging() || target == dragItemData || !target->item.CanMerge(dragItemData->item)) return;
    // Merging comes before the removal, which may shift the target. When item 1 is dropped on item
    // 3 of the same list, removing it first would leave index 3 pointing at the next item.
    target->List().at(target->index).Merge();
    dragItemData->Remove();
    CommitChange();
    NextTutorial();
    SoundManager::Instance()->PlaySoundUI("merge");
}

void UIPopupInventory::Unequip() {
    if (!IsDragging() || !dragItemData->isWorn) return;
    dragItemData->Remove();
    GameManager::Instance()->EquipmentItemList().push_back(dragItemData->item);
    CommitChange();
    PlayButtonSound();
}

void UIPopupInventory::OnEquip(const Ref<ListItemEquippedItem>& slot) {
    if (isTutorialActive && !canEquipForTutorial) return;
    if (!IsDragging() || dragItemData->isWorn || !slot->CanEquip(dragItemData->item)) return;
    GameManager& game = *GameManager::Instance();
    dragItemData->Remove();
    // The new item goes to the end, so the replaced one keeps its index for the removal below. The
    // slot must be read before CommitChange, which refills it.
    game.EquippedItemList().push_back(dragItemData->item);
    if (const std::optional<OwnedItem>& replaced = slot->ItemData) {
        replaced->Remove();
        game.EquipmentItemList().push_back(replaced->item);
    }
    CommitChange();
    NextTutorial();
    PlayButtonSound();
}
