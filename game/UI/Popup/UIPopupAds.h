#pragma once

#include <functional>

#include "engine/Core/Event.h"
#include "game/Common/ItemType.h"
#include "game/UI/Popup/UIPopupBase.h"

/// Offers a pick-up's reward for gems or a video; an install's first speed buff is free.
class UIPopupAds : public UIPopupBase {
public:
    /// Grants the reward. It is raised at most once for each `SettingData`.
    Engine::Event<> OnComplete;

    /// `callback` replaces every listener of `OnComplete`.
    void SettingData(std::function<void()> callback, Engine::Asset<Engine::Sprite> sprite, ItemType type);

    void OnClickGemButton();
    void OnClickAdsButton();
    void OnClickTryOutButton();

private:
    void Grant();

    Engine::Ref<Engine::Label> itemText;
    Engine::Ref<Engine::Object> timeTag;
    Engine::Ref<Engine::Image> itemIcon;
    Engine::Ref<Engine::Button> gemButton;
    Engine::Ref<Engine::Button> adsButton;
    Engine::Ref<Engine::Button> tryOutButton;
    ENGINE_FIELDS(UIPopupAds, UIPopupBase, itemText, timeTag, itemIcon, gemButton, adsButton, tryOutButton)
    ENGINE_OPERATIONS(UIPopupAds, UIPopupBase, OnClickGemButton, OnClickAdsButton, OnClickTryOutButton)
};
