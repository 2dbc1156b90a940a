#pragma once

#include <vector>

#include "game/Common/SingletonBase.h"

class GatheredStackItem;

/// Keeps the items that lie on the ground from growing too many.
class DropItemManager : public SingletonBase<DropItemManager> {
public:
    static constexpr size_t MaxItems = 50;

    /// Oldest first.
    const std::vector<Engine::Ref<GatheredStackItem>>& GatheredStackItems() const { return gatheredStackItems; }
    /// One too many sends the oldest back to its pool.
    void AddDropItem(GatheredStackItem& item);
    void RemoveDropItem(const GatheredStackItem& item);
    /// Throws when there is none.
    GatheredStackItem& DequeueOldestDropItem();

private:
    std::vector<Engine::Ref<GatheredStackItem>> gatheredStackItems;
};
