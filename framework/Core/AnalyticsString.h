/*
 * Fixes the words for ad placements, item types and item ids as enums, each registered with
 * ENGINE_ENUM under its enumerators' names. The spelling is thus part of the data: a renamed
 * enumerator is a different word in the events.
 */
#pragma once

#include <string_view>

#include "engine/Core/Enum.h"

/// The words that the studio's games share in their analytics events.
namespace Quillbarn::Core::AnalyticsString {

inline constexpr std::string_view COIN = "coin";

// Names that look alike are separate words here, such as shopcoin and shop_coin.
enum class AD_Placement {
    none,
    flag,
    shopcoin,
    shopopen_cool_,
    levelend,
    unlock_cool_,
    treasurebox,
    colorchange,
    levelend_ad3x,
    shop_coin,
    shop_item_,
    shadow_open,
    undo,
    redo,
    skinshop,
    ThemePurchase,
    special_enter,
    magic_mid,
    magic_end,
    bonus_enter,
    jump_daily,
    ThemeUnlock,
    ThemeAdCo
};
// Repeats the enumerators in the enum's order, so an addition or a new name has to be made in both
// places.
ENGINE_ENUM(AD_Placement, none, flag, shopcoin, shopopen_cool_, levelend, unlock_cool_, treasurebox, colorchange,
            levelend_ad3x, shop_coin, shop_item_, shadow_open, undo, redo, skinshop, ThemePurchase, special_enter,
            magic_mid, magic_end, bonus_enter, jump_daily, ThemeUnlock, ThemeAdCo)

enum class ItemType { buy, reward, holiday_item };
ENGINE_ENUM(ItemType, buy, reward, holiday_item)

enum class ItemID {
    LevelEnd,
    RoundEnd,
    LevelendAd3x,
    LevelendAd,
    Shop,
    SkinShop,
    LevelendPlay,
    RandomUnlock,
    TreasureShop,
    BonusGame
};
ENGINE_ENUM(ItemID, LevelEnd, RoundEnd, LevelendAd3x, LevelendAd, Shop, SkinShop, LevelendPlay, RandomUnlock,
            TreasureShop, BonusGame)

enum class FB_Placement {
    // Shares several names with AD_Placement but not their numbers: levelend is 3 here and 4
    // there, and zero is flag here but none there. Convert between the two by name, not by a cast.
    flag,
    shopcoin,
    shopopen_cool_,
    levelend,
    unlock_cool_,
    levelend_ad3x,
    skinshop,
    levelend_play,
    skinshop_cute,
    random_unlock,
    app_start
};
ENGINE_ENUM(FB_Placement, flag, shopcoin, shopopen_cool_, levelend, unlock_cool_, levelend_ad3x, skinshop,
            levelend_play, skinshop_cute, random_unlock, app_start)

}  // namespace Quillbarn::Core::AnalyticsString
