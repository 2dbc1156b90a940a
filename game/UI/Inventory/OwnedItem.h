#pragma once

#include <cstddef>
#include <vector>

#include "game/Inventory/EquipmentItem.h"

/// An item and its place in the inventory record, which tells it from its equals.
struct OwnedItem {
    EquipmentItem item;
    bool isWorn = false;
    std::size_t index = 0;

    /// The game manager's list that it lies in.
    std::vector<EquipmentItem>& List() const;
    /// False once the list has changed under it.
    bool IsInPlace() const;
    /// Takes it out of its list, which moves the items behind it. It must be in place.
    void Remove() const;

    friend bool operator==(const OwnedItem&, const OwnedItem&) = default;
};
