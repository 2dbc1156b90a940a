#pragma once

#include <functional>

#include "game/UI/Popup/UIPopupBase.h"

/// Tells a story cut by cut. A story has as many cuts as it has pictures, "Sprite/story_01_01" and on.
class UIPopupNarrative : public UIPopupBase {
public:
    using UIPopupBase::Open;
    /// `callback` runs once, as soon as the last cut is shown.
    void Open(int story, std::function<void()> callback);
    void Refresh();
    /// Closes the popup on the last cut.
    void OnClickNext();

private:
    void OnCreate() override;
    std::string KeyOf(int cut) const;
    bool HasCut(int cut) const;

    Engine::Ref<Engine::Image> storyImage;
    Engine::Ref<Engine::Label> storyText;
    Engine::Ref<Engine::Button> nextButton;
    Engine::Ref<Engine::Label> nextText;
    ENGINE_FIELDS(UIPopupNarrative, UIPopupBase, storyImage, storyText, nextButton, nextText)

    int storyIndex = 1;
    int cutIndex = 1;
    std::function<void()> completeCallback;
};
