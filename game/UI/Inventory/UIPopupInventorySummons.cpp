/*
 * Runs a summon from payment to the closed result. Gems are taken at once, or a video's answer is
 * awaited; then the item is drawn and stored before the animation starts. ShowChest picks the
 * chest's pictures, OpenSummonResult shows it shut with the item hidden, OnShowResultItem opens
 * it, and OnClickCloseResult refills the grid and moves the tutorial on. chestImageIndex and
 * canCancelResultPopup carry the state between these calls.
 */
#include "engine/Core/Text.h"
#include "engine/Platform/PrefsBatch.h"
#include "engine/UI/Image.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/SoundManager.h"
#include "game/UI/Components/FeedbackPlayer.h"
#include "game/UI/Inventory/EquipmentPicture.h"
#include "game/UI/Inventory/UIPopupInventory.h"
#include "game/Utils/QuillbarnCoreWrapper.h"

using namespace Engine;
using Summon::Chest;

void UIPopupInventory::PrepareSummons() {
    gachaButton->OnClick.Subscribe(this, &UIPopupInventory::Gacha);
    gachaButton2->OnClick.Subscribe(this, &UIPopupInventory::Gacha2);
    gachaAdsButton->OnClick.Subscribe(this, &UIPopupInventory::GachaAds);
    gachaAdsButton2->OnClick.Subscribe(this, &UIPopupInventory::GachaAds2);
    gachaPriceText->SetText(Text::Of(gachaPrice));
    gachaPriceText2->SetText(Text::Of(gachaPrice2));
}

void UIPopupInventory::RefreshSummons() {
    gachaAdsCountText->SetText(Text::Of(adsGachaCount));
    gachaAdsCountText2->SetText(Text::Of(adsGachaCount2));
    gachaCountTransform->SetActive(false);
    gachaCountTransform2->SetActive(false);
    LightGauge(Summon::AdsShowCount());
}

void UIPopupInventory::LightGauge(int adsShowCount) {
    // Images below the count are white and the rest black: a count of 2 lights the first two.
    for (int i = 0; i < std::ssize(gaugeImageList); ++i) {
        gaugeImageList[i]->SetColor(i < adsShowCount ? Colors::White : Colors::Black);
    }
}

void UIPopupInventory::SummonForGems(Chest chest, int price) {
    GameManager& game = *GameManager::Instance();
    if (game.PlayerGem() < price) return;
    game.AdjustGem(-price);
    const EquipmentItem item = Summon::Draw(chest);
    Summon::Store(item);
    ShowChest(chest, item, true);
}

// The answer belongs to a manager that outlives the map: what was earned is stored even if the popup is gone by then.
void UIPopupInventory::SummonForVideo(Chest chest) {
    const auto onAnswer = [popup = Ref<UIPopupInventory>(this), chest](bool watched) {
        if (!watched) return;
        const Prefs::Batch batch;
        // The small chest skips the count and opens after one video. For the big one, the first
        // two videos just light the gauge, and the third goes on to the draw.
        if (chest == Chest::Big && !Summon::CountVideo()) {
            if (popup) popup->RefreshSummons();
            return;
        }
        const EquipmentItem item = Summon::Draw(chest);
        Summon::Store(item);
        if (popup) popup->ShowVideoSummon(chest, item);
    };
    QuillbarnCoreWrapper::ShowRewardVideo(Quillbarn::LaunchOps::Ads::ERewardedPlacement::Inventory,
                                          SoundManager::Instance(), onAnswer);
}

void UIPopupInventory::ShowVideoSummon(Chest chest, const EquipmentItem& item) {
    --(chest == Chest::Big ? adsGachaCount2 : adsGachaCount);
    // CountVideo has already put the stored count back to 0, so the full gauge is lit by hand. It
    // goes dark at the next refresh, when the result is closed.
    if (chest == Chest::Big) LightGauge(Summon::VideosForBigChest);
    ShowChest(chest, item, true);
}

void UIPopupInventory::TutorialGacha() {
    if (isTutorialActive && !canGachaForTutorial) return;
    const EquipmentItem shoes(EquipmentType::Shoes, EquipmentGrade::Common, 1);
    Summon::Store(shoes);
    // The tutorial's result can't be closed before the lid opens, because closing it is what
    // completes the step.
    ShowChest(Chest::Small, shoes, false);
}

void UIPopupInventory::ShowChest(Chest chest, const EquipmentItem& item, bool canSkipAnimation) {
    // Each chest has two neighbouring pictures, shut and then open: 0 and 1 for the small one, 2
    // and 3 for the big one.
    chestImageIndex = chest == Chest::Big ? 2 : 0;
    OpenSummonResult(item, canSkipAnimation);
}

void UIPopupInventory::OpenSummonResult(const EquipmentItem& item, bool canSkipAnimation) {
    summonResult->SetActive(true);
    resultItem->SetActive(false);
    feedbackPlayer->Play();
    // The item is filled in while resultItem is hidden, so OnShowResultItem has nothing left but
    // to reveal it.
    ShowEquipment(item, *resultBackgroundImage, *resultItemImage, *resultLevelText);
    // A caller that comes here without ShowChest gets the chest of the last summon, or the small
    // one if there was none.
    resultChestImage->SetSprite(chestImageList.at(chestImageIndex));
    chestOpenEffect->SetActive(false);
    SetResultClosable(canSkipAnimation);
    SoundManager::Instance()->PlaySoundUIWithDelay("summon", 0.5f);
}

void UIPopupInventory::OnShowResultItem() {
    resultItem->SetActive(true);
    resultChestImage->SetSprite(chestImageList.at(chestImageIndex + 1));
    chestOpenEffect->SetActive(true);
    SetResultClosable(true);
}

void UIPopupInventory::SetResultClosable(bool isClosable) {
    canCancelResultPopup = isClosable;
    tapToCloseText->Object().SetActive(isClosable);
}

void UIPopupInventory::OnClickCloseResult() {
    if (!canCancelResultPopup) return;
    feedbackPlayer->Stop();
    summonResult->SetActive(false);
    // The new item reaches the grid here, as storing it did not refill the cells. This comes
    // before NextTutorial, whose steps point at those cells.
    Refresh();
    NextTutorial();
}
