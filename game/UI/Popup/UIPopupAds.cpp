/*
 * Offers a pick-up's reward for 3 gems, for a watched video or, once, for nothing. SettingData
 * prepares the offer and stores its callback in OnComplete, and the three buttons all deliver it
 * through Grant. A button does nothing unless the popup is open, so taps while it shrinks are
 * ignored.
 */
#include "game/UI/Popup/UIPopupAds.h"

#include <utility>

#include "engine/Core/Text.h"
#include "engine/Platform/Prefs.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "game/Component/Item/ItemBase.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/LanguageManager.h"
#include "game/Managers/SoundManager.h"
#include "game/Utils/QuillbarnCoreWrapper.h"

using namespace Engine;

ENGINE_COMPONENT(UIPopupAds)

namespace {

constexpr int GemPrice = 3;
constexpr std::string_view TriedOutKey = "is_first_rv_item";

std::string Describe(ItemType type) {
    if (type == ItemType::Money) return Text::Format(CommonText(TextKey::RewardedAdsMoney), ItemBase::MoneyReward());
    return CommonText(type == ItemType::MoveSpeed ? TextKey::RewardedAdsSpeed : TextKey::RewardedAdsCapacity);
}

}  // namespace

void UIPopupAds::SettingData(std::function<void()> callback, Asset<Sprite> sprite, ItemType type) {
    // Drops the listeners of an earlier offer that was closed without a grant; otherwise one grant
    // would pay both.
    OnComplete.Clear();
    if (callback) OnComplete.Subscribe(this, std::move(callback));
    itemIcon->SetSprite(std::move(sprite));
    itemText->SetText(Describe(type));
    timeTag->SetActive(type != ItemType::Money);

    // The speed offer stays free until the try-out button stores 1, and until then the gem and
    // video buttons are hidden for it.
    const bool isFree = type == ItemType::MoveSpeed && Prefs::GetInt(TriedOutKey) == 0;
    tryOutButton->Object().SetActive(isFree);
    gemButton->Object().SetActive(!isFree);
    adsButton->Object().SetActive(!isFree);
}

void UIPopupAds::OnClickGemButton() {
    if (!IsOpen()) return;
    PlayButtonSound();
    GameManager& game = *GameManager::Instance();
    // With 2 gems the tap ends here, with nothing charged and the popup still open; exactly 3 are
    // enough.
    if (game.PlayerGem() < GemPrice) return;
    game.AdjustGem(-GemPrice);
    game.SaveInventoryData();
    Grant();
}

void UIPopupAds::OnClickAdsButton() {
    if (!IsOpen()) return;
    PlayButtonSound();
    QuillbarnCoreWrapper::ShowRewardVideo(Quillbarn::LaunchOps::Ads::ERewardedPlacement::AdsPopup, this,
                                          [this](bool watched) {
                                              // A video that was not watched leaves the popup open
                                              // and the offer in place, so the player can try
                                              // again or pay gems.
                                              if (watched) Grant();
                                          });
}

void UIPopupAds::OnClickTryOutButton() {
    if (!IsOpen()) return;
    PlayButtonSound();
    Prefs::SetInt(TriedOutKey, 1);
    Prefs::Save();
    Grant();
}

// A video's answer may come after the same offer was bought with gems, so granting uses the listeners up.
void UIPopupAds::Grant() {
    // OnComplete is already empty while the listeners run, so a listener that leads back to Grant
    // raises nothing more.
    std::exchange(OnComplete, {}).Raise();
    Close();
}
