/*
 * Draws chest items, stores them in the game manager's list and keeps the count of watched videos
 * in the preferences. Drawing and storing are separate steps, so a caller must pass the drawn item
 * to Store for it to be owned.
 */
#include "game/UI/Inventory/Summon.h"

#include "engine/Platform/Prefs.h"
#include "game/Managers/GameManager.h"
#include "game/Utils/Util.h"

namespace Summon {

using namespace Engine;

constexpr std::string_view AdsShowCountKey = "AdsShowCount";

EquipmentItem Draw(Chest chest) {
    const auto type = Util::GetRandom<EquipmentType>();
    const bool isLucky = static_cast<double>(Random().Value()) >= 0.9;
    if (chest == Chest::Small) return {type, isLucky ? EquipmentGrade::Rare : EquipmentGrade::Common, 1};
    return {type, isLucky ? EquipmentGrade::Epic : EquipmentGrade::Rare, 1};
}

void Store(const EquipmentItem& item) {
    GameManager& game = *GameManager::Instance();
    game.EquipmentItemList().push_back(item);
    game.SaveInventoryData();
}

int AdsShowCount() {
    return Prefs::GetInt(AdsShowCountKey);
}

bool CountVideo() {
    // This is decided before the write below changes the stored count. With three videos needed,
    // the count goes 0, 1, 2, and the third call finds 2, returns true and writes 0.
    const bool isEarned = AdsShowCount() >= VideosForBigChest - 1;
    Prefs::SetInt(AdsShowCountKey, isEarned ? 0 : AdsShowCount() + 1);
    Prefs::Save();
    return isEarned;
}

}  // namespace Summon
