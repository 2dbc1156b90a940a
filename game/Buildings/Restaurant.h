#pragma once

#include <string>
#include <vector>

#include "engine/Assets/Asset.h"
#include "engine/Scene/Component.h"
#include "game/Datas/RestaurantData.h"

namespace Engine {
class Sprite;
}

class FoodCart;
class FoodStackItem;
class SideUnlockableController;

/// A cart with a terrace of its own, built up along the side chain beside this component and then furnished. Both
/// raise the cart's tip and price, each by its own rule: the last to change holds.
class Restaurant : public Engine::Component {
public:
    void UnlockUpgrade(RestaurantUpgradeType kind) { Record().UnlockedList[kind] = true; }
    bool CheckUnlockedUpgrade(RestaurantUpgradeType kind) const { return Record().UnlockedList[kind]; }
    bool CheckAdvanced(RestaurantUpgradeType kind) const { return Record().AdvancedList[kind]; }
    /// Chooses a variant, and sets the scenery, the dish and the bonuses to all the choices made.
    void ChangeObject(RestaurantUpgradeType kind, bool isAdvanced);

    int GetUpgradePrice(RestaurantUpgradeType kind) const;
    /// What the variant adds to the price (table, food) or to the tip (the others).
    int GetIncome(RestaurantUpgradeType kind, bool isAdvanced) const;
    Engine::Asset<Engine::Sprite> GetSprite(RestaurantUpgradeType kind, bool isAdvanced) const;

    /// Its key in the scene's record.
    std::string Id;

private:
    void OnCreate() override;
    void OnChainProgress() const;
    void OnPurchase() const;
    void Furnish() const;
    /// Made on first use.
    RestaurantData& Record() const;

    Engine::Ref<FoodCart> foodCart;
    std::vector<Engine::Ref<Engine::Object>> seatBasic, seatAdvanced;
    Engine::Ref<Engine::Object> terraceBasic, terraceAdvanced, tableBasic, tableAdvanced, floorBasic, floorAdvanced;
    Engine::Ref<FoodStackItem> foodBasic, foodAdvanced;
    Engine::Asset<Engine::Sprite> seatImageBasic, seatImageAdvanced, terraceImageBasic, terraceImageAdvanced,
        tableImageBasic, tableImageAdvanced, floorImageBasic, floorImageAdvanced;
    int seatPrice = 0;
    int terracePrice = 0;
    int tablePrice = 0;
    int foodPrice = 0;
    int floorPrice = 0;
    ENGINE_FIELDS(Restaurant, Component, Id, foodCart, seatBasic, seatAdvanced, seatImageBasic, seatImageAdvanced,
                  seatPrice, terraceBasic, terraceAdvanced, terraceImageBasic, terraceImageAdvanced, terracePrice,
                  tableBasic, tableAdvanced, tableImageBasic, tableImageAdvanced, tablePrice, foodBasic, foodAdvanced,
                  foodPrice, floorBasic, floorAdvanced, floorImageBasic, floorImageAdvanced, floorPrice)

    Engine::Ref<SideUnlockableController> sideUnlockableController;
};
