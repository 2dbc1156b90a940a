/*
 * Prices and carries out what money buys on a floor: steps of the unlock chain, paid off at the
 * pad, and upgrade levels, paid at once. Both prices come from GrownPrice, with the number already
 * bought as the exponent. A purchase changes `data`, saves it and raises an event for listeners.
 * When the pad is paid in full it calls BuyUnlockable, which sets the same pad up for the next
 * step.
 */
#include <algorithm>
#include <cmath>

#include "engine/Core/Log.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Scene/Scenes.h"
#include "floor/Scripts/Core/AudioManager.h"
#include "floor/Scripts/Core/RestaurantManager.h"
#include "floor/Scripts/Interactables/UnlockableBuyer.h"
#include "floor/Scripts/Unlockables/Unlockable.h"
#include "game/Common/Config.h"
#include "game/Controllers/PlayerController.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

namespace {

/// `base` grown `times` over, in round sums of `unit`.
int GrownPrice(int base, float growth, int times, int unit) {
    // With base 250, growth 1.5, 3 times and unit 50: 843.75 rounds to 844, which is 16.88 units,
    // so 17 units or 850.
    const int exact = RoundToInt(static_cast<float>(base) * std::pow(growth, static_cast<float>(times)));
    // Multiplied in 64 bits, since rounding up near the top of int could pass its limit.
    return SaturateToInt(std::int64_t{RoundToInt(static_cast<double>(exact) / unit)} * unit);
}

}  // namespace

void RestaurantManager::ReplayChain() {
    // LoadRecord has clamped the count, so the index stays inside the chain.
    for (int step = 0; step < UnlockCount(); ++step) unlockables[step]->Unlock(false);
}

void RestaurantManager::UpdateUnlockableBuyer() {
    // Also true for an empty list, so the division by StepCount() below never meets 0.
    if (std::ranges::all_of(unlockables, [](const auto& step) { return !step; })) {
        Log::Warning(
            "There are no unlockables present in the scene! Please add the necessary unlockable items to proceed.");
        return;
    }
    if (UnlockCount() < StepCount()) {
        const int price = GrownPrice(baseUnlockPrice, unlockGrowthFactor, UnlockCount(), 5);
        // The amount already paid goes along, so a half-paid step resumes after a reload.
        unlockableBuyer->Initialize(*unlockables[UnlockCount()], price, PaidAmount());
    } else {
        data.IsUnlocked = true;
        unlockableBuyer->Object().SetActive(false);
    }
    // The casts avoid integer division: 3 steps of 12 give 0.25, not 0.
    OnUnlock.Raise(static_cast<float>(UnlockCount()) / static_cast<float>(StepCount()));
}

void RestaurantManager::BuyUnlockable() {
    // Throws once the chain is finished.
    Unlockable& bought = *unlockables.at(UnlockCount());
    bought.Unlock(true);
    unlockParticle->Object().SetPosition(bought.Object().Position());
    unlockParticle->Play();
    AudioManager::Instance()->PlaySFX(AudioID::Magical);
    // Count and paid amount must change before UpdateUnlockableBuyer, which reads both for the
    // next offer. Saving comes last to include the IsUnlocked it may set.
    ++data.UnlockCount;
    data.PaidAmount = 0;
    UpdateUnlockableBuyer();
    Save();
}

// Loading, reading and buying share this one mapping from upgrade to field.
int RestaurantData::* RestaurantManager::LevelField(Upgrade upgrade) {
    switch (upgrade) {
        case Upgrade::EmployeeSpeed: return &RestaurantData::EmployeeSpeed;
        case Upgrade::EmployeeCapacity: return &RestaurantData::EmployeeCapacity;
        case Upgrade::EmployeeAmount: return &RestaurantData::EmployeeAmount;
        case Upgrade::PlayerSpeed: return &RestaurantData::PlayerSpeed;
        case Upgrade::PlayerCapacity: return &RestaurantData::PlayerCapacity;
        case Upgrade::Profit: return &RestaurantData::Profit;
    }
    return nullptr;
}

int RestaurantManager::GetUpgradeLevel(Upgrade upgrade) const {
    const auto level = LevelField(upgrade);
    return level ? data.*level : 0;
}

int RestaurantManager::GetUpgradePrice(Upgrade upgrade) const {
    return GrownPrice(baseUpgradePrice, upgradeGrowthFactor, GetUpgradeLevel(upgrade), 50);
}

bool RestaurantManager::CanPurchase(Upgrade upgrade) const {
    // At level 5 the answer is no, whatever the money.
    return GetUpgradeLevel(upgrade) < MaxUpgradeLevel && GetMoney() >= GetUpgradePrice(upgrade);
}

void RestaurantManager::UpdatePlayerSpeed() const {
    if (auto* player = Scenes::FindFirst<PlayerController>()) {
        // Sets the whole bonus for the level rather than adding to it, so repeated calls do no
        // harm.
        player->SetExtraSpeed(Config::SpeedMultiplier * static_cast<float>(data.PlayerSpeed));
    }
}

void RestaurantManager::PurchaseUpgrade(Upgrade upgrade) {
    const auto level = LevelField(upgrade);
    if (!level) return;
    // Paid before the level rises, as the price depends on it: going from level 3 costs 850, not
    // the 1250 of level 4.
    AdjustMoney(-GetUpgradePrice(upgrade));
    ++(data.*level);
    if (upgrade == Upgrade::EmployeeAmount) SpawnEmployee();
    if (upgrade == Upgrade::PlayerSpeed) UpdatePlayerSpeed();
    AudioManager::Instance()->PlaySFX(AudioID::Kaching);
    Save();
    // Raised last, so that listeners see the new level and balance.
    OnUpgrade.Raise();
}

}  // namespace Pebblewick::Tinderfall
