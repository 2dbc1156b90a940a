#pragma once

#include "engine/Core/Fields.h"
#include "game/Common/CurrencyType.h"

struct RewardItemInfo {
    CurrencyType Type = CurrencyType::Money;
    int Amount = 0;
    ENGINE_RECORD(Type, Amount)

    /// Credits the amount and saves it.
    void Pay() const;
};

/// The two rewards of one level of the pass.
struct PassRewardItemInfo {
    RewardItemInfo FreeItem;
    RewardItemInfo PremiumItem;
    ENGINE_RECORD(FreeItem, PremiumItem)
};
