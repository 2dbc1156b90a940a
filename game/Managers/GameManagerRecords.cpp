/*
 * Moves the game's records between storage and the fields that play works on. The player and scene
 * records are keyed by mapID, so each map has its own, while the pass, world map and inventory
 * records are shared by all maps. Loading replaces a missing record with a fresh one and then
 * lifts negative amounts to zero, in memory only until the next save.
 */
#include "engine/Platform/PrefsBatch.h"
#include "game/Common/SaveSystem.h"
#include "game/Managers/GameManager.h"

using namespace Engine;
using Pebblewick::Tinderfall::SaveSystem;

namespace {

constexpr int StartingMoney = 200;
constexpr const char* PlayerKeyPrefix = "PlayerData";
constexpr const char* PassKey = "LevelPassData";
constexpr const char* WorldMapKey = "WorldMapData";
constexpr const char* InventoryKey = "InventoryData";

/// Play never leaves an amount below zero, and might never pay off one that a damaged record holds.
void ForgiveDebt(auto& amount) {
    if (amount < 0) amount = 0;
}

}  // namespace

void GameManager::LoadRecords() {
    playerData = SaveSystem::LoadData<PlayerData>(PlayerKeyPrefix + mapID).value_or(PlayerData());
    sceneData = SaveSystem::LoadData<SceneData>(mapID).value_or(SceneData(mapID, StartingMoney));
    passData = SaveSystem::LoadData<PassData>(PassKey).value_or(PassData());
    // The claimed rows are worked on as a separate list from here on; SavePassData puts them back
    // into the record.
    PassDataItemList = passData.ClaimedRows();
    worldMapData = SaveSystem::LoadData<WorldMapData>(WorldMapKey).value_or(WorldMapData());
    inventoryData = SaveSystem::LoadData<InventoryData>(InventoryKey).value_or(InventoryData());

    ForgiveDebt(sceneData.Money);
    ForgiveDebt(passData.PassExp);
    ForgiveDebt(inventoryData.Gem);
    if (sceneData.IngredientList) {
        for (auto& [kind, amount] : *sceneData.IngredientList) ForgiveDebt(amount);
    }
}

void GameManager::SaveGameData() const {
    // Lives until the end of the function, so both saves fall within one batch.
    const Prefs::Batch batch;
    SaveSystem::SaveData(playerData, PlayerKeyPrefix + mapID);
    SaveSystem::SaveData(sceneData, mapID);
}

void GameManager::SavePassData() {
    // Must come before the save, or the record would be stored with the list as it was last
    // written.
    passData.DataItemList = ToJson(PassDataItemList);
    SaveSystem::SaveData(passData, PassKey);
}

void GameManager::SaveInventoryData() const {
    SaveSystem::SaveData(inventoryData, InventoryKey);
}

IngredientTable& GameManager::IngredientList() {
    // The table is made on first use with a zero for each kind, so a loop over a new table meets
    // them all.
    if (!sceneData.IngredientList) {
        IngredientTable& table = sceneData.IngredientList.emplace();
        for (const IngredientType kind : EnumValues<IngredientType>()) table[kind] = 0;
    }
    return *sceneData.IngredientList;
}
