/*
 * Draws one level of the pass and pays its free and its premium reward. Both columns share one
 * Draw and one Claim, told apart by a pointer to their flag in the level's record. The records
 * live in the game manager's list and are looked up by level at each use. Claim pays, sets the
 * flag, saves and redraws, and the redraw is what disables the claimed button.
 */
#include "game/UI/ListItem/ListItemPass.h"

#include <algorithm>

#include "engine/Core/Text.h"
#include "engine/Platform/PrefsBatch.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/SoundManager.h"

using namespace Engine;

ENGINE_COMPONENT(ListItemPass)

void ListItemPass::OnCreate() {
    free.button->OnClick.Subscribe(this, [this] { Claim(passRewardInfo.FreeItem, &PassDataItem::isReceivedForFree); });
    premium.button->OnClick.Subscribe(
        this, [this] { Claim(passRewardInfo.PremiumItem, &PassDataItem::isReceivedForPremium); });
}

void ListItemPass::UpdateItem(const PassRewardItemInfo& rewardInfo, int rowLevel) {
    passRewardInfo = rewardInfo;
    level = rowLevel;
    Draw();
}

// Does not ask whether the level is reached: level 9 at pass level 3 answers true while it has no
// record. Both columns must be claimed before the answer is false.
bool ListItemPass::HasUnclaimedReward() const {
    const PassDataItem* record = FindRecord();
    return !record || !record->isReceivedForFree || !record->isReceivedForPremium;
}

void ListItemPass::Draw() const {
    const Color tint = IsReached() ? Color{1, 0.9f, 0, 1} : Color{0.3f, 0.3f, 0.3f, 1};
    levelText->SetText(Text::Of(level));
    levelBackground->SetColor(tint);
    gaugeImage->SetColor(tint);
    Draw(free, passRewardInfo.FreeItem, &PassDataItem::isReceivedForFree);
    Draw(premium, passRewardInfo.PremiumItem, &PassDataItem::isReceivedForPremium);
}

void ListItemPass::Draw(const Column& column, const RewardItemInfo& reward, ClaimFlag flag) const {
    const PassDataItem* record = FindRecord();
    // Without a record neither column has been claimed; otherwise `->*` reads the flag that the
    // caller named.
    const bool isClaimed = record && record->*flag;
    column.itemIcon->SetSprite(reward.Type == CurrencyType::Gem ? gemIcon : moneyIcon);
    column.amountText->SetText(Text::Of(reward.Amount));
    column.receivedImage->SetActive(IsReached() && isClaimed);
    column.receiveEffect->SetActive(IsReached() && !isClaimed);
    column.button->SetInteractable(IsReached() && !isClaimed);
}

void ListItemPass::Claim(const RewardItemInfo& reward, ClaimFlag flag) {
    const Prefs::Batch batch;
    GameManager& game = *GameManager::Instance();
    PlayButtonSound();
    reward.Pay();
    // The first claim of either column adds the record and the second finds it again, so a level
    // gets one record for both.
    if (!FindRecord()) game.PassDataItemList.push_back({.Level = level});
    // Looked up after the list may have grown, so no pointer from before the push_back is used.
    FindRecord()->*flag = true;
    game.SavePassData();
    Draw();
}

bool ListItemPass::IsReached() const {
    return level <= GameManager::Instance()->PassLevel();
}

// The pointer leads into the shared list, so use it at once and do not keep it while records are
// added.
PassDataItem* ListItemPass::FindRecord() const {
    auto& records = GameManager::Instance()->PassDataItemList;
    const auto record = std::ranges::find(records, level, &PassDataItem::Level);
    return record == records.end() ? nullptr : &*record;
}
