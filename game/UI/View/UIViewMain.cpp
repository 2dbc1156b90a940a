/*
 * Routes requests from the game to the popups and keeps the main screen's hints up to date.
 * Creation attaches the button and game manager handlers, and the first frame decides which
 * optional buttons are visible. Red dots are not stored: each money change or upgrade asks the
 * popups again.
 */
#include "game/UI/View/UIViewMain.h"

#include "engine/Platform/Device.h"
#include "engine/Platform/Prefs.h"
#include "engine/UI/Controls/Button.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/LaunchOps/Util/StringExtension.h"
#include "framework/Statics/Model/RemoteConfig.h"
#include "game/Managers/GameManager.h"
#include "game/UI/Popup/UIPopupAds.h"
#include "game/UI/Popup/UIPopupDailyReward.h"
#include "game/UI/Popup/UIPopupNarrative.h"
#include "game/UI/Popup/UIPopupSNSDetail.h"
#include "game/UI/Popup/UIPopupUpgrade.h"
#include "game/UI/Popup/UIPopupWorldMap.h"

using namespace Engine;

ENGINE_COMPONENT(UIViewMain)

using namespace Quillbarn;

void UIViewMain::OnCreate() {
    PointAtUntilTapped(*playerUpgradeButton, upgradeArrow1, "IsClickedUpgradeButton1");
    PointAtUntilTapped(*employeeUpgradeButton, upgradeArrow2, "IsClickedUpgradeButton2");
    PointAtUntilTapped(*inventoryButton, upgradeArrow3, "IsClickedUpgradeButton3");
    passButton->OnClick.Subscribe(this, &UIViewMain::OnClickPass);
    // What can be bought depends on the balance, so a money change has to refresh the dots just as
    // an upgrade does.
    GameManager::Instance()->OnChangeMoney.Subscribe(this, &UIViewMain::RefreshReddot);
    GameManager::Instance()->OnUpgrade.Subscribe(this, &UIViewMain::RefreshUpgradeReddot);
}

void UIViewMain::OnFirstFrame() {
    // The button stays hidden until ShowRestaurantManageButton is called with true.
    ShowRestaurantManageButton(false);
    const int inventorySwitch = LaunchOps::Util::StringExtension::RemoteConfigToInt(Statics::RemoteConfig::AB_INVEN_ON);
    // Outside the editor only the remote value 1 shows the inventory; the editor shows it whatever
    // the value.
    inventoryButton->Object().SetActive(inventorySwitch == 1 || Device::IsEditor());
}

void UIViewMain::PointAtUntilTapped(Button& button, Ref<Engine::Object> arrow, const char* key) {
    // The stored value turns from 0 to 1 at the first tap, which keeps the arrow hidden in later
    // sessions too.
    arrow->SetActive(Prefs::GetInt(key) == 0);
    // The key is captured as a bare pointer, so it must outlive the subscription, as the string
    // literals passed in OnCreate do.
    button.OnClick.Subscribe(this, [arrow, key] {
        arrow->SetActive(false);
        Prefs::SetInt(key, 1);
        Prefs::Save();
    });
}

void UIViewMain::OpenPopupAds(std::function<void()> callback, Asset<Sprite> sprite, ItemType type) {
    // The popup receives its reward data before it opens, so it never opens with the previous
    // offer.
    popupAds->SettingData(std::move(callback), std::move(sprite), type);
    popupAds->Open();
}

void UIViewMain::OpenPopupNarrative(int storyIndex, std::function<void()> callback) {
    popupNarrative->Open(storyIndex, std::move(callback));
}

void UIViewMain::OpenPopupDailyReward() {
    popupDailyReward->Open();
}

void UIViewMain::OpenPopupSNSDetail(Core::SNSLinker::ESNSType type) {
    popupSNSDetail->Open(type);
}

void UIViewMain::ShowNextTargetButton(bool isShow) {
    nextTargetButton->Object().SetActive(isShow);
}

void UIViewMain::ShowRestaurantManageButton(bool isShow) {
    restaurantButton->Object().SetActive(isShow);
}

void UIViewMain::RefreshUpgradeReddot() {
    // Both upgrade popups are the same class over different rows, so each button needs its own
    // check.
    playerReddot->SetActive(popupPlayerUpgrade->CheckReddot());
    employeeReddot->SetActive(popupEmployeeUpgrade->CheckReddot());
    mapReddot->SetActive(popupWorldMap->CheckReddot());
}

void UIViewMain::OnClickPass() {
    GameManager& game = *GameManager::Instance();
    // In other builds the tap has no effect here.
    if (BuildTools::BuildSetting::IS_DEV()) game.SetPassExp(game.PassExp() + 10);
}
