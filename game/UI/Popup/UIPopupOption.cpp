/*
 * Connects the settings widgets to the option manager in both directions. Stored values flow into
 * the sliders when the popup is created, and handlers attached on the first frame send later
 * changes back. Nothing is cached in the popup itself: the handlers play the button sound and pass
 * the new value on. Opening also refreshes the social rows shown on this screen.
 */
#include "game/UI/Popup/UIPopupOption.h"

#include "engine/UI/Controls/Toggle.h"
#include "game/Managers/OptionManager.h"
#include "game/Managers/SoundManager.h"
#include "game/UI/CustomButton/SlideToggleButton.h"
#include "game/UI/ListItem/ListItemSNS.h"

ENGINE_COMPONENT(UIPopupOption)

void UIPopupOption::OnCreate() {
    UIPopupBase::OnCreate();
    const OptionManager& options = *OptionManager::Instance();
    // The stored values go in before any handler is attached, so filling the sliders cannot come
    // back as a change by the player.
    musicSlider->Init(options.IsOnMusic());
    soundSlider->Init(options.IsOnSound());
    vibrateSlider->Init(options.IsOnVibrate());
    hbaoSlider->Init(options.IsOnHBAO());
}

void UIPopupOption::OnFirstFrame() {
    musicSlider->OnChangeValue.Subscribe(this, &UIPopupOption::OnChangedMusic);
    soundSlider->OnChangeValue.Subscribe(this, &UIPopupOption::OnChangedSound);
    vibrateSlider->OnChangeValue.Subscribe(this, &UIPopupOption::OnChangedVibrate);
    hbaoSlider->OnChangeValue.Subscribe(this, &UIPopupOption::OnChangeHBAO);

    const int rate = OptionManager::Instance()->TargetFrameRate();
    // Slot 0 stands for 30, slot 2 for 60 and slot 1 for whatever else is stored, so 45 and 120
    // both light the middle toggle.
    frameRateButtonList[rate == 30 ? 0 : rate == 60 ? 2 : 1]->SetOnSilently(true);
}

void UIPopupOption::Open() {
    UIPopupBase::Open();
    Refresh();
}

void UIPopupOption::Refresh() {
    for (const auto& row : listItemSNS) row->UpdateItem();
}

void UIPopupOption::OnChangedMusic(bool isOn) {
    PlayButtonSound();
    OptionManager::Instance()->SetIsOnMusic(isOn);
}

void UIPopupOption::OnChangedSound(bool isOn) {
    PlayButtonSound();
    OptionManager::Instance()->SetIsOnSound(isOn);
}

void UIPopupOption::OnChangedVibrate(bool isOn) {
    PlayButtonSound();
    OptionManager::Instance()->SetIsOnVibrate(isOn);
}

void UIPopupOption::OnChangeHBAO(bool isOn) {
    PlayButtonSound();
    OptionManager::Instance()->SetIsOnHBAO(isOn);
}

void UIPopupOption::OnClickFrameRateButton(int rate) {
    PlayButtonSound();
    OptionManager::Instance()->SetTargetFrameRate(rate);
}

void UIPopupOption::OnClickChangeLanguageNext() {
    PlayButtonSound();
    OptionManager& options = *OptionManager::Instance();
    // Anything other than Korean switches to Korean, so repeated clicks alternate between the two
    // languages.
    const bool isKorean = options.SelectedLanguage() == LanguageType::Korean;
    options.SetSelectedLanguage(isKorean ? LanguageType::English : LanguageType::Korean);
}
