#pragma once

#include <vector>

#include "game/Datas/RewardItemInfo.h"
#include "game/UI/Popup/UIPopupBase.h"

class ListItemDailyItem;

/// Pays gems once a calendar day, along a cycle of seven cells that missed days do not reset.
class UIPopupDailyReward : public UIPopupBase {
public:
    void Open() override;
    void Refresh();

private:
    std::vector<Engine::Ref<ListItemDailyItem>> dailyItemList;
    std::vector<RewardItemInfo> rewardItemList;
    ENGINE_FIELDS(UIPopupDailyReward, UIPopupBase, dailyItemList, rewardItemList)
};
