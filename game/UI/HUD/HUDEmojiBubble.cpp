/*
 * Grows the bubble from nothing when it is shown and shrinks it when it is hidden, releasing it to
 * the UI manager's pool only once the shrinking is complete.
 */
#include "game/UI/HUD/HUDEmojiBubble.h"

#include "engine/Animation/Tween.h"
#include "engine/Core/Waits.h"
#include "engine/UI/Image.h"
#include "game/Managers/UIManager.h"

using namespace Engine;

ENGINE_COMPONENT(HUDEmojiBubble)

void HUDEmojiBubble::Show() {
    HUDBase::Show();
    // A tween still running would fight the new one over the scale.
    Tweens::Kill(Object());
    Object().SetLocalScale(Vec3(0));
    // A bubble from the pool comes back with scale 0, so its full size is the one recorded at
    // creation.
    Tweens::Scale(Object(), originScale, 0.3f);
}

void HUDEmojiBubble::Hide() {
    Tweens::Kill(Object());
    Tweens::Scale(Object(), 0.f, 0.1f).OnComplete([this] { UIManager::Instance()->Release(*this); });
}

void HUDEmojiBubble::SetIcon(int index) {
    iconImage->SetSprite(iconList.at(index));
}

void HUDEmojiBubble::SetHideTime(float seconds) {
    StartRoutine(HideAfter(seconds));
}

Routine HUDEmojiBubble::HideAfter(float seconds) {
    co_await Seconds(seconds);
    Hide();
}
