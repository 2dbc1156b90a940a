#pragma once

#include <functional>
#include <string_view>

#include "framework/Core/SNSLinker/SNSLinker.h"
#include "game/Common/ItemType.h"
#include "game/UI/Widgets.h"

class UIPopupAds;
class UIPopupDailyReward;
class UIPopupNarrative;
class UIPopupSNSDetail;
class UIPopupUpgrade;
class UIPopupWorldMap;

/// The buttons over a map, with their red dots and first-use arrows, and the way by which the game opens popups. Which
/// popup a button opens is wired in the scene.
class UIViewMain : public Engine::Component {
public:
    /// Offers a pick-up's reward; `callback` grants it.
    void OpenPopupAds(std::function<void()> callback, Engine::Asset<Engine::Sprite> sprite, ItemType type);
    /// `callback` runs when the story's last cut is shown.
    void OpenPopupNarrative(int storyIndex, std::function<void()> callback);
    void OpenPopupDailyReward();
    void OpenPopupSNSDetail(Quillbarn::Core::SNSLinker::ESNSType type);

    Engine::Button& PlayerUpgradeButton() const { return *playerUpgradeButton; }
    Engine::Button& EmployeeUpgradeButton() const { return *employeeUpgradeButton; }

    void ShowNextTargetButton(bool isShow);
    void ShowRestaurantManageButton(bool isShow);
    void RefreshReddot(std::string_view /*money*/) { RefreshUpgradeReddot(); }
    void RefreshUpgradeReddot();
    /// Gives pass experience in development builds.
    void OnClickPass();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void PointAtUntilTapped(Engine::Button& button, Engine::Ref<Engine::Object> arrow, const char* key);

    Engine::Ref<UIPopupAds> popupAds;
    Engine::Ref<UIPopupDailyReward> popupDailyReward;
    Engine::Ref<UIPopupNarrative> popupNarrative;
    Engine::Ref<UIPopupSNSDetail> popupSNSDetail;
    Engine::Ref<Engine::Button> nextTargetButton;
    Engine::Ref<Engine::Button> playerUpgradeButton;
    Engine::Ref<Engine::Button> employeeUpgradeButton;
    Engine::Ref<UIPopupUpgrade> popupPlayerUpgrade;
    Engine::Ref<UIPopupUpgrade> popupEmployeeUpgrade;
    Engine::Ref<UIPopupWorldMap> popupWorldMap;
    Engine::Ref<Engine::Object> playerReddot;
    Engine::Ref<Engine::Object> employeeReddot;
    Engine::Ref<Engine::Object> mapReddot;
    Engine::Ref<Engine::Object> upgradeArrow1;
    Engine::Ref<Engine::Object> upgradeArrow2;
    Engine::Ref<Engine::Object> upgradeArrow3;
    Engine::Ref<Engine::Button> restaurantButton;
    Engine::Ref<Engine::Button> inventoryButton;
    Engine::Ref<Engine::Button> passButton;
    ENGINE_FIELDS(UIViewMain, Component, popupAds, popupDailyReward, popupNarrative, popupSNSDetail, nextTargetButton,
                  playerUpgradeButton, employeeUpgradeButton, popupPlayerUpgrade, popupEmployeeUpgrade, popupWorldMap,
                  playerReddot, employeeReddot, mapReddot, upgradeArrow1, upgradeArrow2, upgradeArrow3,
                  restaurantButton, inventoryButton, passButton)
    ENGINE_OPERATIONS(UIViewMain, Component, OpenPopupDailyReward, OpenPopupSNSDetail)
};
