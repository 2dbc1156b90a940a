#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/Common/CurrencyType.h"
#include "game/Common/SingletonBase.h"
#include "game/Common/StatType.h"
#include "game/Common/Wallet.h"
#include "game/Datas/InventoryData.h"
#include "game/Datas/PassData.h"
#include "game/Datas/PlayerData.h"
#include "game/Datas/SceneData.h"
#include "game/Datas/WorldMapData.h"
#include "game/Unlockable/UnlockableItem.h"

namespace Engine {
class Label;
}

class FoodCart;
class ItemBase;
class PlayerController;
class Restaurant;
class SideUnlockableBuyer;
class UnlockableBuyer;

/// The hub of a map: it holds the save records while the map is up, and everything that is bought goes through it.
/// Nothing is saved by changing it, unless an operation says so. Each section below has a source file of its own.
class GameManager : public SingletonBase<GameManager>, public Wallet {
public:
    // The map and its records

    const std::string& MapID() const { return mapID; }
    void SettingPlayer(PlayerController& value);
    const Engine::Ref<PlayerController>& Player() const { return player; }
    const Engine::Ref<Engine::Object>& PlayerRespawnTransform() const { return playerRespawnTransform; }
    /// The side restaurant whose popup is open.
    const Engine::Ref<Restaurant>& CurrentRestaurant() const { return currentRestaurant; }
    void SetCurrentRestaurant(const Engine::Ref<Restaurant>& value) { currentRestaurant = value; }

    /// Made on first use, with 0 of every kind.
    IngredientTable& IngredientList();
    void SetIngredientList(IngredientTable value) { sceneData.IngredientList = std::move(value); }
    SceneData::SideChains& SideUnlockableDataList() { return sceneData.SideUnlockData; }
    SceneData::Restaurants& RestaurantDataList() { return sceneData.RestaurantData; }

    /// Saves the player's and the scene's record.
    void SaveGameData() const;
    /// Places the next reward pick-up.
    void SpawnItem();

    /// These do nothing while the vibration option is off.
    static void VibrateSoft();
    static void VibrateNormal();
    static void VibrateShake();
    static void VibrateHard();

    // Currency

    static constexpr std::int64_t MaxMoney = 99999;

    /// "999", "1.23k", "2.5m".
    static std::string GetFormattedMoney(std::int64_t amount);
    std::int64_t GetMoney() const final { return sceneData.Money; }
    std::int64_t PlayerMoney() const { return sceneData.Money; }
    /// Held to MaxMoney. There is no floor: whoever spends checks first.
    void AdjustMoney(int amount) final;
    int PlayerGem() const { return inventoryData.Gem; }
    /// Follow it with SaveInventoryData.
    void AdjustGem(int amount);
    /// What one portion from each active cart of FoodCartList would bring.
    int TotalFoodCartMoney() const;

    /// Both carry the formatted balance.
    Engine::Event<std::string> OnChangeMoney;
    Engine::Event<std::string> OnChangeGem;
    std::vector<Engine::Ref<FoodCart>> FoodCartList;

    // Unlocks

    const std::vector<UnlockableItem>& UnlockableItems() const { return unlockableItems; }
    const Engine::Ref<UnlockableBuyer>& MainPad() const { return unlockableBuyer; }
    /// Bought steps of the main chain.
    int UnlockCount() const;
    bool IsChainComplete() const { return UnlockCount() == std::ssize(unlockableItems); }
    int PaidAmount() const { return sceneData.PaidAmount; }
    void SetPaidAmount(int value) { sceneData.PaidAmount = value; }
    /// Throws once the chain is complete.
    int CurrentUnlockPrice() const { return unlockableItems.at(UnlockCount()).price; }
    /// Both are 0 until a step is bought.
    int MostExpensiveUnlockPriceEver() const;
    int MostExpensiveUnlockPriceEverIncludingNext() const;
    /// Moves every pad to its chain's next step, or hides it.
    void RefreshUnlockableBuyer();
    /// Buys the main chain's next step, which has been paid for, and saves.
    void BuyUnlockable();
    /// The end of every purchase: tells the ads that the moment is a good one, and saves.
    void CompletePurchase() const;

    std::vector<Engine::Ref<SideUnlockableBuyer>> SideUnlockableBuyerList;

    // Stats and equipment

    int GetStatLevel(StatType stat) const;
    int GetUpgradePrice(StatType stat) const;
    /// Pays for a level and saves. The caller checks the money and the maximum.
    void UpgradeStat(StatType stat);
    std::vector<EquipmentItem>& EquippedItemList() { return inventoryData.EquippedItemList; }
    std::vector<EquipmentItem>& EquipmentItemList() { return inventoryData.EquipmentItemList; }
    /// The bonus from the first item worn in the stat's slot.
    float GetEquippedItemStat(StatType stat) const;
    static std::vector<StatType> GetEquipmentStatType(EquipmentType type);
    void SaveInventoryData() const;

    Engine::Event<> OnUpgrade;

    // Level pass

    int PassExp() const { return passData.PassExp; }
    /// Raises OnChangeLevelPass and saves the pass.
    void SetPassExp(int value);
    void AddPassExp(int gain);
    int PassLevel() const;
    /// Progress within the level, from 0 to 1.
    float CurrentExp() const;
    void SavePassData();
    WorldMapData::Maps& WorldMapDataList() { return worldMapData.DataItemList; }
    void SetWorldMapDataList(WorldMapData::Maps value) { worldMapData.DataItemList = std::move(value); }
    /// Opens the maps that the pass level has reached.
    void CheckUnlockNextMap();

    /// The experience that each level needs on top of the one before.
    std::vector<int> PassLevelExp;
    std::vector<PassDataItem> PassDataItemList;
    /// Carries true when the experience stayed the same.
    Engine::Event<bool> OnChangeLevelPass;

    // Tutorial

    /// Chooses the pad to go to next, and tells whether the money covers what is left to pay there.
    bool RefreshNextTargetAndCheckBuyable();
    /// With `preferShowMain` the last bought step's own text and target come before the call to buy the next.
    void RefreshTutorial(bool preferShowMain);
    void RefreshTutorialForMain(bool setTutorialArrowTarget);
    void RefreshTutorialForUnlock();
    void OnClickShowNextUnlockable();

    Engine::Ref<Engine::Object> CurrentTutorialArrowTarget;
    bool IsCurrentTutorialArrowTargetEmplyee = false;
    /// Asks for a refresh within a second.
    bool NeedRefreshTutorialDeferred = false;

private:
    static constexpr float PadShowTime = 1;  // seconds that the camera looks at a pad

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    void LoadRecords();
    void ReportFirstVisit() const;
    void ReportStageStart() const;
    static void TellStoryOnce();
    void ScheduleItems();
    int HighestPriceOfFirst(int count) const;
    /// Null for a value that names no stat.
    const int* StoredLevel(StatType stat) const;
    Engine::Routine RefreshTutorialDeferred();

    int baseUpgradePrice = 150;
    float upgradeGrowthFactor = 1.3f;
    Engine::Ref<Engine::Label> tutorialText;
    Engine::Ref<UnlockableBuyer> unlockableBuyer;
    std::vector<UnlockableItem> unlockableItems;
    Engine::Ref<Engine::Object> playerRespawnTransform;
    float saveInterval = 10;                                  // seconds
    std::vector<Engine::Ref<Engine::Object>> itemSpawnPoint;  // at most three: the kinds take turns with them
    Engine::Ref<ItemBase> itemPrefab;
    Engine::Ref<Engine::Object> nextButtonArrow;
    ENGINE_FIELDS(GameManager, Component, baseUpgradePrice, upgradeGrowthFactor, tutorialText, unlockableBuyer,
                  unlockableItems, playerRespawnTransform, saveInterval, itemSpawnPoint, itemPrefab, FoodCartList,
                  nextButtonArrow, PassLevelExp)
    ENGINE_OPERATIONS(GameManager, Component, OnClickShowNextUnlockable)

    std::string mapID;
    PlayerData playerData;
    SceneData sceneData;
    PassData passData;
    WorldMapData worldMapData;
    InventoryData inventoryData;

    Engine::Ref<PlayerController> player;
    Engine::Ref<Restaurant> currentRestaurant;
    float saveTimer = 0;
    float itemSpawnInterval = 200;
    float itemSpawnTimer = 100;
    int itemSpawnIndex = 0;
    int itemSpawnPointIndex = 0;
    Engine::Ref<Engine::Object> nextUnlockableTarget;
    bool nextArrowNotShown = true;
};
