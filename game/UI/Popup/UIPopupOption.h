/*
 * Declares a popup that holds references to its widgets but no option values of its own. The
 * handlers take the new value as a parameter and hand it to the option manager, so the widgets and
 * the manager are the two places where a setting lives.
 */
#pragma once

#include <array>
#include <vector>

#include "game/UI/Popup/UIPopupBase.h"

class ListItemSNS;
class SlideToggleButton;

/// The settings screen. The option manager applies and stores each change.
class UIPopupOption : public UIPopupBase {
public:
    void Open() override;
    void Refresh();

    // The four switch handlers are subscribed in code on the first frame, whereas the click
    // handlers further down are listed in ENGINE_OPERATIONS.
    void OnChangedMusic(bool isOn);
    void OnChangedSound(bool isOn);
    void OnChangedVibrate(bool isOn);
    void OnChangeHBAO(bool isOn);
    void OnClickFrameRateButton(int rate);
    void OnClickChangeLanguageNext();
    /// With two languages, the one before is also the next.
    void OnClickChangeLanguagePrev() { OnClickChangeLanguageNext(); }

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Engine::Ref<SlideToggleButton> musicSlider;
    Engine::Ref<SlideToggleButton> soundSlider;
    Engine::Ref<SlideToggleButton> vibrateSlider;
    Engine::Ref<SlideToggleButton> hbaoSlider;
    std::array<Engine::Ref<Engine::Toggle>, 3> frameRateButtonList;  ///< 30, any other rate, 60.
    std::vector<Engine::Ref<ListItemSNS>> listItemSNS;
    ENGINE_FIELDS(UIPopupOption, UIPopupBase, musicSlider, soundSlider, vibrateSlider, hbaoSlider, frameRateButtonList,
                  listItemSNS)
    ENGINE_OPERATIONS(UIPopupOption, UIPopupBase, OnClickFrameRateButton, OnClickChangeLanguageNext,
                      OnClickChangeLanguagePrev)
};
