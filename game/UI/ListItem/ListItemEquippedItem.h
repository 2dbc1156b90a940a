#pragma once

#include <utility>

#include "game/UI/ListItem/ListItemEquipmentItem.h"

/// The cell of the item that is worn of one type. It takes drops also while it is empty.
class ListItemEquippedItem : public ListItemEquipmentItem {
public:
    /// Follows every OnDropEvent.
    Engine::Event<Engine::Ref<ListItemEquippedItem>> OnEquipEvent;

    EquipmentType Type() const { return type; }
    bool CanEquip(const EquipmentItem& item) const { return item.Type() == type; }
    /// Gives back what it held before, and does not redraw.
    std::optional<OwnedItem> EquipItem(const OwnedItem& owned) { return std::exchange(ItemData, owned); }

    void UpdateItem(const std::optional<OwnedItem>& owned) override;
    void OnDrop(const Engine::PointerEvent& event) override;

private:
    EquipmentType type = EquipmentType::Hat;
    Engine::Ref<Engine::Object> emptyMark;  ///< Hints at what belongs here.
    ENGINE_FIELDS(ListItemEquippedItem, ListItemEquipmentItem, type, emptyMark)
};
