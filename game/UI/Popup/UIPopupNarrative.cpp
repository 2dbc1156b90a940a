/*
 * Shows a story one cut at a time and runs a callback when the last cut appears. Opening with a
 * story number sets the index and the callback and then draws cut 1, and each tap on the next
 * button moves one cut on or closes the popup. No count of cuts is kept: a story ends at the first
 * number that has no sprite, so a gap in the numbering cuts it short.
 */
#include "game/UI/Popup/UIPopupNarrative.h"

#include <utility>

#include "engine/Core/Text.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "game/Managers/LanguageManager.h"
#include "game/Managers/SoundManager.h"

using namespace Engine;

ENGINE_COMPONENT(UIPopupNarrative)

void UIPopupNarrative::OnCreate() {
    UIPopupBase::OnCreate();
    nextButton->OnClick.Subscribe(this, &UIPopupNarrative::OnClickNext);
}

void UIPopupNarrative::Open(int story, std::function<void()> callback) {
    storyIndex = story;
    cutIndex = 1;
    completeCallback = std::move(callback);
    Open();
    Refresh();
}

void UIPopupNarrative::Refresh() {
    if (HasCut(cutIndex)) {
        const std::string key = KeyOf(cutIndex);
        storyImage->SetSprite(Asset<Sprite>::Load("Sprite/" + key));
        storyText->SetText(LanguageManager::Instance()->GetTextData(LanguageDataType::Narrative, key));
    }
    const bool isLast = !HasCut(cutIndex + 1);
    nextText->SetText(CommonText(isLast ? TextKey::Close : TextKey::Next));
    // Runs as the last cut appears, not when the popup closes, so a popup closed earlier does not
    // run it. The exchange empties the callback first, so another Refresh cannot run it twice.
    if (isLast && completeCallback) std::exchange(completeCallback, {})();
}

void UIPopupNarrative::OnClickNext() {
    if (!HasCut(cutIndex + 1)) return Close();
    ++cutIndex;
    Refresh();
    PlayButtonSound();
}

std::string UIPopupNarrative::KeyOf(int cut) const {
    // Story 3, cut 1 gives story_03_01, which names both the sprite and the text.
    return Text::Format("story_{0:D2}_{1:D2}", storyIndex, cut);
}

bool UIPopupNarrative::HasCut(int cut) const {
    return Sprite::Exists("Sprite/" + KeyOf(cut));
}
