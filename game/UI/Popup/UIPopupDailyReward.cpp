/*
 * Fills the daily cells from the claim record at each opening and whenever Refresh is called.
 */
#include "game/UI/Popup/UIPopupDailyReward.h"

#include "game/Datas/DailyRewardRecord.h"
#include "game/UI/ListItem/ListItemDailyItem.h"

ENGINE_COMPONENT(UIPopupDailyReward)

void UIPopupDailyReward::Open() {
    UIPopupBase::Open();
    Refresh();
}

void UIPopupDailyReward::Refresh() {
    const bool isClaimable = DailyRewardRecord::IsClaimable();
    const int today = DailyRewardRecord::Today();
    for (int day = 0; day < std::ssize(dailyItemList); ++day) {
        // With today at 2, cells 0 and 1 count as earlier days. `at` throws if there are fewer
        // rewards than cells.
        dailyItemList[day]->UpdateItem(rewardItemList.at(day), day < today, isClaimable, day == today);
    }
}
