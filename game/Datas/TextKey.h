#pragma once

#include <string_view>

#include "engine/Core/Enum.h"

/// The common texts that code asks for, each named as its key. Content names its own.
enum class TextKey {
    Speed,
    Capacity,
    RewardedAdsMoney,
    RewardedAdsSpeed,
    RewardedAdsCapacity,
    Next,
    Close,
    Price,
    Tip,
    RestaurantUpgradeToast
};
ENGINE_ENUM(TextKey, Speed, Capacity, RewardedAdsMoney, RewardedAdsSpeed, RewardedAdsCapacity, Next, Close, Price, Tip,
            RestaurantUpgradeToast)

/// Of the tutorial's line that asks the player to buy the next thing.
constexpr std::string_view UnlockNextObjectKey = "unlock_next_object";
