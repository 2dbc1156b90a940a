/*
 * Queues dropped items by age and despawns the oldest when the queue outgrows its limit.
 */
#include "game/Managers/DropItemManager.h"

#include "game/Component/Stack/GatheredStackItem.h"
#include "game/Managers/PoolManager.h"

ENGINE_COMPONENT(DropItemManager)

void DropItemManager::AddDropItem(GatheredStackItem& item) {
    gatheredStackItems.emplace_back(item);
    if (gatheredStackItems.size() <= MaxItems) return;
    // The 51st item pushes out the first, which leaves the list before its callback and despawn
    // run.
    GatheredStackItem& oldest = DequeueOldestDropItem();
    oldest.OnForcedDespawnByLimit();
    PoolManager::Instance()->Despawn(oldest);
}

void DropItemManager::RemoveDropItem(const GatheredStackItem& item) {
    std::erase(gatheredStackItems, &item);
}

GatheredStackItem& DropItemManager::DequeueOldestDropItem() {
    // Taken before the erase, which destroys the list's own entry.
    GatheredStackItem& oldest = *gatheredStackItems.at(0);
    gatheredStackItems.erase(gatheredStackItems.begin());
    return oldest;
}
