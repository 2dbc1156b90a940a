/*
 * Offers a one-time payment for a channel and shows a plain link button once it has been taken. A
 * stored flag for each channel type decides which of the two buttons is visible, so cells of the
 * same type share one payment.
 */
#include "game/UI/ListItem/ListItemSNS.h"

#include "engine/Core/Text.h"
#include "engine/Platform/Prefs.h"
#include "engine/Platform/PrefsBatch.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Label.h"
#include "game/Datas/RewardItemInfo.h"
#include "game/Managers/GameManager.h"

using namespace Engine;

ENGINE_COMPONENT(ListItemSNS)

namespace SNSLinker = Quillbarn::Core::SNSLinker;

void ListItemSNS::UpdateItem() {
    followButton->Object().SetActive(!IsFollowed());
    enterButton->Object().SetActive(IsFollowed());
    amountText->SetText("GET\n+ " + GameManager::GetFormattedMoney(SNSLinker::GetRewardAmount(type)));
}

void ListItemSNS::OnClickFollow() {
    SNSLinker::TryOpenSNS(type);
    // Another screen may have paid for the channel since this one was drawn.
    if (!IsFollowed()) {
        const Prefs::Batch batch;
        Prefs::SetInt(FollowedKey(), 1);
        RewardItemInfo{CurrencyType::Money, SNSLinker::GetRewardAmount(type)}.Pay();
        GameManager::Instance()->SaveGameData();
    }
    // Runs also when nothing was paid, so a cell that still showed the follow button changes to
    // the enter button.
    UpdateItem();
}

void ListItemSNS::OnClickEnter() {
    SNSLinker::TryOpenSNS(type);
}

std::string ListItemSNS::FollowedKey() const {
    // Built from the current type at each call, so SetType has to come before UpdateItem.
    return Text::Format("sns_follow_{0}", type);
}

bool ListItemSNS::IsFollowed() const {
    return Prefs::GetInt(FollowedKey()) == 1;
}
