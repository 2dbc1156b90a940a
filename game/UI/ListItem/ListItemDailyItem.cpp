/*
 * Draws one cell of the daily reward and pays it when its button is tapped. UpdateItem keeps a
 * copy of the reward, and Claim later pays from that copy, so a cell has to be filled before it
 * can be tapped.
 */
#include "game/UI/ListItem/ListItemDailyItem.h"

#include "engine/Core/Text.h"
#include "engine/Platform/PrefsBatch.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Label.h"
#include "game/Datas/DailyRewardRecord.h"
#include "game/Managers/SoundManager.h"

using namespace Engine;

ENGINE_COMPONENT(ListItemDailyItem)

void ListItemDailyItem::OnCreate() {
    button->OnClick.Subscribe(this, &ListItemDailyItem::Claim);
}

void ListItemDailyItem::UpdateItem(const RewardItemInfo& reward, bool received, bool canReceive, bool todayReward) {
    itemInfo = reward;
    text->SetText("x " + Text::Of(reward.Amount));
    backImage->SetActive(todayReward);
    button->SetInteractable(todayReward && canReceive);
    // Today's cell counts as received once it can no longer be claimed, while the other cells
    // follow `received`.
    receivedImage->SetActive(todayReward ? !canReceive : received);
}

void ListItemDailyItem::Claim() {
    const Prefs::Batch batch;
    PlayButtonSound();
    RewardItemInfo{CurrencyType::Gem, itemInfo.Amount}.Pay();
    receivedImage->SetActive(true);
    button->SetInteractable(false);
    DailyRewardRecord::NoteClaim();
}
