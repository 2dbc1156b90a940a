#pragma once

#include <string>
#include <vector>

#include "engine/Assets/Asset.h"
#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "floor/Scripts/Core/RestaurantData.h"
#include "floor/Scripts/Core/StackType.h"
#include "floor/Scripts/Core/Upgrade.h"
#include "game/Common/Wallet.h"

namespace Engine {
class AudioClip;
class Label;
class ParticleSystem;
}  // namespace Engine

namespace Pebblewick::Tinderfall {

class EmployeeControllerEx;
class ObjectPile;
class ObjectStack;
class OrderInfo;
class ScreenFader;
class TrashBin;
class Unlockable;
class UnlockableBuyer;

/// The hub of a floor: its record and money, its chain and upgrades, and the list of places where workers go. It comes
/// before the floor's screen in the scene.
class RestaurantManager : public Engine::Component, public Wallet {
public:
    /// Holds the build index of the floor that was open last.
    static constexpr std::string_view LastSceneKey = "LastSceneIndex";

    static const Engine::Ref<RestaurantManager>& Instance() { return instance; }

    std::int64_t GetMoney() const override { return data.Money; }
    /// Neither bounded nor saved.
    void AdjustMoney(int change) override;
    static std::string GetFormattedMoney(std::int64_t money);

    /// The height that one item adds to a stack.
    float GetStackOffset(StackType stackType) const;
    void SpawnEmployee();
    /// Fades to the floor with that build index, unless it is this one.
    void LoadRestaurant(int index);

    const std::vector<Engine::Ref<Unlockable>>& Unlockables() const { return unlockables; }
    int UnlockCount() const { return data.UnlockCount; }
    int PaidAmount() const { return data.PaidAmount; }
    void SetPaidAmount(int value) { data.PaidAmount = value; }
    /// Moves the pad to the next step of the chain, or hides it after the last.
    void UpdateUnlockableBuyer();
    void BuyUnlockable();

    int GetUpgradeLevel(Upgrade upgrade) const;
    int GetUpgradePrice(Upgrade upgrade) const;
    /// Whether a level is left, and the money for it.
    bool CanPurchase(Upgrade upgrade) const;
    /// Checks neither the money nor the level.
    void PurchaseUpgrade(Upgrade upgrade);

    OrderInfo& FoodOrderInfo() const { return *foodOrderInfo; }
    OrderInfo& PackageOrderInfo() const { return *packageOrderInfo; }

    // Filled in on the first frame, also with what is not bought yet.
    std::vector<Engine::Ref<ObjectPile>> FoodPiles;
    std::vector<Engine::Ref<ObjectPile>> TrashPiles;
    Engine::Ref<ObjectPile> PackagePile;
    std::vector<Engine::Ref<ObjectStack>> FoodStacks;
    Engine::Ref<ObjectStack> PackageStack;
    Engine::Ref<Tinderfall::TrashBin> TrashBin;

    Engine::Event<> OnUpgrade;
    /// With the share of the chain that is bought.
    Engine::Event<float> OnUnlock;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnPause(bool /*paused*/) override { Save(); }
    void OnQuit() override { Save(); }

    void LoadRecord();
    void Save() const;
    void ListPlaces();
    void ReplayChain();
    void UpdatePlayerSpeed() const;
    int StepCount() const { return static_cast<int>(unlockables.size()); }
    /// Null for a value outside the enumeration.
    static int RestaurantData::* LevelField(Upgrade upgrade);

    static inline Engine::Ref<RestaurantManager> instance;

    int baseUpgradePrice = 250;
    float upgradeGrowthFactor = 1.5f;
    int baseUnlockPrice = 75;
    float unlockGrowthFactor = 1.1f;
    std::int64_t startingMoney = 1000;
    float foodOffset = 0.35f;
    float trashOffset = 0.18f;
    float packageOffset = 0.3f;
    Engine::Ref<Engine::Object> employeePoint;
    Engine::Ref<EmployeeControllerEx> employeePrefab;
    float employeeSpawnRadius = 3;
    Engine::Ref<Engine::Label> moneyDisplay;
    Engine::Ref<OrderInfo> foodOrderInfo;
    Engine::Ref<OrderInfo> packageOrderInfo;
    Engine::Ref<ScreenFader> screenFader;
    Engine::Ref<Engine::ParticleSystem> unlockParticle;
    Engine::Asset<Engine::AudioClip> backgroundMusic;
    Engine::Ref<UnlockableBuyer> unlockableBuyer;
    std::vector<Engine::Ref<Unlockable>> unlockables;
    ENGINE_FIELDS(RestaurantManager, Component, baseUpgradePrice, upgradeGrowthFactor, baseUnlockPrice,
                  unlockGrowthFactor, startingMoney, foodOffset, trashOffset, packageOffset, employeePoint,
                  employeePrefab, employeeSpawnRadius, moneyDisplay, foodOrderInfo, packageOrderInfo, screenFader,
                  unlockParticle, backgroundMusic, unlockableBuyer, unlockables)

    RestaurantData data;
    std::string restaurantID;
};

}  // namespace Pebblewick::Tinderfall
