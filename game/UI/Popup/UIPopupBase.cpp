/*
 * Opens and closes a panel by switching its object on and off, with a scale animation in between.
 * Open activates the object before it grows, while Close marks it as closing at once and
 * deactivates it after it has shrunk. IsOpen reads both states, so a second Close during the
 * shrinking has no effect.
 */
#include "game/UI/Popup/UIPopupBase.h"

#include "engine/Animation/Tween.h"
#include "engine/Core/Waits.h"
#include "engine/Platform/Input.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Label.h"
#include "game/Managers/SoundManager.h"

using namespace Engine;

ENGINE_COMPONENT(UIPopupBase)

void UIPopupBase::OnCreate() {
    if (background) background->OnClick.Subscribe(this, &UIPopupBase::Close);
    if (closeButton) closeButton->OnClick.Subscribe(this, &UIPopupBase::Close);
}

void UIPopupBase::OnFrame() {
    if (Input::KeyWentDown(Key::Escape)) Close();
}

void UIPopupBase::Open() {
    SoundManager::Instance()->PlaySoundUI("open");
    isClosing = false;
    Object().SetActive(true);
    if (popupTransform) {
        // Stops the shrinking of a recent Close, whose completion would otherwise deactivate the
        // popup that was just reopened.
        Tweens::Kill(popupTransform);
        popupTransform->SetLocalScale(Vec3(playOpenAnimation ? 0 : 1));
        if (playOpenAnimation) Tweens::Scale(*popupTransform, 1.f, 0.3f).SetEase(Ease::OutBack);
    }
    // A hold left from an earlier opening could free the backdrop too soon: reopened after 1.5
    // seconds, it would be live 0.5 seconds later instead of 2.
    hold.Stop();
    if (isClosableAfterDelay) hold = StartRoutine(HoldBackdrop());
}

void UIPopupBase::Close() {
    if (!IsOpen()) return;
    SoundManager::Instance()->PlaySoundUI("close");
    isClosing = true;
    if (!popupTransform) return Object().SetActive(false);
    Tweens::Kill(popupTransform);
    // The object may be destroyed before the 0.1 seconds are over, so the callback keeps a Ref and
    // tests it.
    Tweens::Scale(*popupTransform, 0.f, 0.1f).SetEase(Ease::InBack).OnComplete([popup = Ref<Engine::Object>(Object())] {
        if (popup) popup->SetActive(false);
    });
}

Routine UIPopupBase::HoldBackdrop() {
    SetBackdropLive(false);
    co_await Seconds(2);
    SetBackdropLive(true);
}

void UIPopupBase::SetBackdropLive(bool isLive) {
    if (background) background->SetInteractable(isLive);
    if (closeText) closeText->Object().SetActive(isLive);
}
