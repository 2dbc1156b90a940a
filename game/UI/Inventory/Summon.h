#pragma once

#include "game/Inventory/EquipmentItem.h"

/// What the chests give. None of it needs the popup, because a video's answer may come on another map.
namespace Summon {

enum class Chest { Small, Big };

/// Of any type. A small chest holds a common item and a big one a rare item; one in ten is a grade better.
EquipmentItem Draw(Chest chest);
/// Adds the item to the owned ones and saves the inventory.
void Store(const EquipmentItem& item);

constexpr int VideosForBigChest = 3;
/// Videos watched towards the big chest.
int AdsShowCount();
/// Counts a video and saves. True when it earns the chest, and the count starts again.
bool CountVideo();

}  // namespace Summon
